#pragma once

#include "app/api/Pelora.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

/// Marks the one label of a template.
class SingleTextField : public Component {
public:
    static void Describe(Type<SingleTextField>& type) {
        type.Field("_text", &SingleTextField::_text).Shorthand("_text").Property("Text", &SingleTextField::Text);
    }

    const Ref<Label>& Text() const { return _text; }

private:
    Ref<Label> _text;
};

}  // namespace VEK::Pelora

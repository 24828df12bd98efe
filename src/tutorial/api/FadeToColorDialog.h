#pragma once

#include "presentation/api/APlainView.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace VEK::Pelora {

/// A full-screen image that graphs fade in and out.
class FadeToColorDialog : public APlainView {
public:
    static void Describe(Type<FadeToColorDialog>& type);

    const Ref<Engine::Image>& Image() const { return _image; }

private:
    Ref<Engine::Image> _image;
};

}  // namespace VEK::Pelora

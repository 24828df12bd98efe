#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/paint/Placement.h"

namespace Engine {

/// Nothing below its object shows or takes the pointer outside its rectangle.
class ClipRect : public UiComponent {
public:
    void Affect(Placement& placement) const override { placement.ClipTo(GetRect()->LocalRect()); }
};

}  // namespace Engine

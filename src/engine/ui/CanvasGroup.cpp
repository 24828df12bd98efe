/*
 * Passes a group's fade and pointer setting on to the placement that the canvas walk hands down to
 * its children.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/paint/Placement.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_isInteractable)
        .Field("blocksPointer", &CanvasGroup::_blocksPointer)
        .Shorthand("alpha")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::_isInteractable)
        .Property("blocksPointer", &CanvasGroup::_blocksPointer);
}

// Nested groups add up: alpha 0.5 inside 0.5 gives 0.25, and an inner group cannot give back the
// pointer that an outer one refused.
void CanvasGroup::Affect(Placement& placement) const {
    placement.tint.a *= _alpha;
    placement.takesPointer = placement.takesPointer && _blocksPointer;
}

}  // namespace Engine

/*
 * Decides whether a control answers the player, from its own flag, its active state and the groups
 * above it, and greys the control while the flag is off.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/paint/Placement.h"

namespace Engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_isInteractable)
        .Field("greys", &Control::_greys)
        .Property("interactable", &Control::_isInteractable);
}

bool Control::IsUsable() const {
    if (!_isInteractable || !IsActiveAndEnabled()) return false;
    // The walk starts at the control's own object, so a group beside the control locks it just as
    // one further up does.
    for (Ref<SceneObject> object = GetSceneObject(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::Decorate(Placement& placement) const {
    if (!_isInteractable && _greys) placement.greyness = 0.85f;
}

}  // namespace Engine

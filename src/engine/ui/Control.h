#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Base of what the player operates. While it is not interactable it is greyed, with all below it, and swallows
/// presses.
class Control : public UiComponent, public IPointerHandler {
public:
    static void Describe(Type<Control>& type);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Active, enabled, interactable and in no group that is locked.
    bool IsUsable() const;

    void Decorate(Placement& placement) const override;

private:
    bool _isInteractable = true;
    bool _greys = true;
};

}  // namespace Engine

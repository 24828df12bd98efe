#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Something that the player can do at a spot: one button of its context menu.
class AMonoInteractableSpotAction : public Component {
public:
    enum class ActionExecutionState { Executable, NotExecutableButVisible, NotExecutableInvisible };
    enum class FindSelectionMode { RemoveSelected, DoNotChange };

    static void Describe(Type<AMonoInteractableSpotAction>& type);

    virtual ActionExecutionState GetExecutionState() = 0;
    /// Seconds, or -1 when unknown.
    virtual float GetTimeUntilStateChange() const { return -1; }
    /// Starts the action and returns. It is also called when the action is not executable, so that it can say why.
    virtual void Execute() = 0;

    /// Higher comes first in the menu.
    int Priority() const { return _priority; }
    /// The GUID of its button's template.
    const std::string& UserInterfaceIconTemplateRef() const { return _userInterfaceIconTemplate; }

    static void TryRemoveSelection(Entity entity, EntityWorld& world, FindSelectionMode selectionMode);
    static void DeselectSelectedSpot(EntityWorld& world);

protected:
    /// The seconds that the player takes to turn toward the target.
    float _rotateToTargetSpeed = 0.25f;

private:
    std::string _userInterfaceIconTemplate;
    int _priority = 0;
};

}  // namespace VEK::Pelora

#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"

namespace Engine {
class SceneObject;
}

namespace VEK::Pelora {

class TutorialQuestContainer;

/// Places the scripted object that an active tutorial quest names for the scene: at a scene's start and at each quest
/// update, unless one is running. An update that comes while one is running is dropped.
class ITutorialService : public Interface {
public:
    /// A step is loading, or placed and not yet released.
    virtual bool IsRunning() const = 0;
    virtual void Initialize(Ref<TutorialQuestContainer> questContainer) = 0;
    virtual Task<> SpawnTutorialWhenPossibleAsync() = 0;

    /// A scene switch destroys it.
    virtual Ref<SceneObject> ActiveTutorial() const = 0;
    /// Setting none releases the step without destroying it.
    virtual void SetActiveTutorial(Ref<SceneObject> step) = 0;
};

}  // namespace VEK::Pelora

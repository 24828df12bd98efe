#pragma once

#include "engine/core/Type.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A piece of behaviour or data on a scene object. An exception from a hook is logged, and the frame goes on.
class Component : public Object {
public:
    /// Empty once the object is destroyed.
    const Ref<SceneObject>& GetSceneObject() const { return _sceneObject; }
    const std::string& Name() const { return _sceneObject->Name(); }
    Vector3 Position() const { return _sceneObject->Position(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _sceneObject->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Makes a task a routine: it ends silently at its wait when this component's object is deactivated or the
    /// component destroyed. `Abort` ends it earlier.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

protected:
    /// At the first activation of its object, enabled or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`.
    virtual void OnStarted() {}
    /// Every frame while enabled. An override must not call these two, which switch the call off.
    virtual void OnFrame() { _hasFrameHook = false; }
    virtual void OnLateFrame() { _hasLateFrameHook = false; }
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Its references still work.
    virtual void OnDestroyed() {}

    /// Of its object or an ancestor, also on inactive objects.
    virtual void OnParentChanged() {}
    /// A child of its object was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Scenes;
    friend class TreeBuilder;

    /// Runs the hooks that bring it in line with its flag and its object.
    void Refresh();
    void Call(void (Component::*hook)());
    void RunDestructionHooks();

    Ref<SceneObject> _sceneObject;
    std::vector<Task<>> _routines;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasFrameHook = true;
    bool _hasLateFrameHook = true;
    bool _awaitsStart = false;
    bool _isInFrameList = false;
};

}  // namespace Engine

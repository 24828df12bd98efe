/*
 * Keeps a component's hooks in step with its own flag and its object's activity. `SetEnabled`,
 * `DestroyNow` and the scene object change the state first and then call `Refresh`, which compares
 * it with what the component was last told and runs the hooks that are due. `Refresh` also puts
 * the component on the start and frame lists of `Scenes`, which calls it from there later.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Scenes::Get()._doomed.emplace_back(this, &Component::DestroyNow);
}

void Component::DestroyNow() {
    // Set before `Refresh`, which therefore sees an inactive component, runs `OnDisabled` if it
    // was running and stops its routines.
    if (std::exchange(_isDying, true)) return;
    const Owned<Component> pin(this);
    Refresh();
    RunDestructionHooks();
    if (_sceneObject) std::erase(_sceneObject->_components, pin);
    MarkDestroyed();
}

Task<> Component::StartRoutine(Task<> routine) {
    if (_isDying || !_sceneObject || !_sceneObject->IsActiveInHierarchy()) {
        routine.Abort();
    } else if (routine.IsRunning()) {
        std::erase_if(_routines, [](const Task<>& each) { return !each.IsRunning(); });
        _routines.push_back(routine);
    }
    return routine;
}

void Component::StopAllRoutines() {
    for (const Task<>& routine : std::exchange(_routines, {})) routine.Abort();
}

void Component::Call(void (Component::*hook)()) {
    const Owned<Component> pin(this);
    Guarded([&] { (this->*hook)(); });
}

void Component::Refresh() {
    const Owned<Component> pin(this);
    // Any hook may change the answer, so it is asked anew after each.
    const auto isActive = [this] { return !_isDying && _sceneObject && _sceneObject->IsActiveInHierarchy(); };
    // The flag is set before the hook runs, so a nested `Refresh` does not create it twice.
    if (isActive() && !std::exchange(_isCreated, true)) Call(&Component::OnCreated);

    const bool shouldRun = isActive() && _enabled;
    // Stored before the hook too: if `OnEnabled` calls `SetEnabled(false)`, the nested call finds
    // true against false and runs `OnDisabled` at once.
    if (std::exchange(_isRunning, shouldRun) != shouldRun) {
        Scenes& scenes = Scenes::Get();
        if (shouldRun && !_isStarted && !std::exchange(_awaitsStart, true)) scenes._pendingStarts.emplace_back(this);
        if (shouldRun && (_hasFrameHook || _hasLateFrameHook) && !std::exchange(_isInFrameList, true)) {
            scenes._frameList.emplace_back(this);
        }
        Call(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
    }
    // Depends on the object, not on `_enabled`, so routines survive `SetEnabled(false)`.
    if (!isActive()) StopAllRoutines();
}

void Component::RunDestructionHooks() {
    if (std::exchange(_isCreated, false)) Call(&Component::OnDestroyed);
}

}  // namespace Engine

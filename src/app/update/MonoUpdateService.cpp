/*
 * Calls registered callbacks every frame or about once a second. Adding and removing only queue a
 * change, and each frame applies the queue before it ticks, so a callback may add or remove
 * callbacks while a list is being walked. One that is removed during a tick can therefore still be
 * called in that frame.
 */
#include "app/update/MonoUpdateService.h"

#include "engine/core/Clock.h"

namespace VEK::Pelora {

namespace {

void Tick(const std::vector<Ref<IUpdateCallback>>& callbacks, float deltaTime) {
    for (const Ref<IUpdateCallback>& callback : callbacks) {
        // The pin keeps the object alive during its own update; an entry whose object is gone is
        // skipped.
        if (const Owned<IUpdateCallback> pin{callback}) pin->OnUpdate(deltaTime);
    }
}

}  // namespace

void MonoUpdateService::AddUpdateCall(Ref<IUpdateCallback> updateCallback, UpdateSchedule schedule) {
    _callbacksToModify.emplace_back(std::move(updateCallback), schedule == UpdateSchedule::EverySecond
                                                                   ? CollectionModification::AddToEverySecond
                                                                   : CollectionModification::AddToEveryFrame);
}

void MonoUpdateService::RemoveUpdateCall(Ref<IUpdateCallback> updateCallback) {
    _callbacksToModify.emplace_back(std::move(updateCallback), CollectionModification::Remove);
}

void MonoUpdateService::ApplyModifications() {
    // Requests apply in the order they were made, so the last one for a callback wins.
    for (const auto& [callback, modification] : _callbacksToModify) {
        // Adding removes first, which moves a registered callback to the end of its list or to the other one.
        const auto isGone = [&callback](const Ref<IUpdateCallback>& each) { return !each || each == callback; };
        std::erase_if(_everyFrameCallbacks, isGone);
        std::erase_if(_everySecondCallbacks, isGone);
        if (modification == CollectionModification::AddToEveryFrame) _everyFrameCallbacks.push_back(callback);
        if (modification == CollectionModification::AddToEverySecond) _everySecondCallbacks.push_back(callback);
    }
    _callbacksToModify.clear();
}

void MonoUpdateService::OnFrame() {
    ApplyModifications();
    Tick(_everyFrameCallbacks, Clock::DeltaTime());
    _deltaUntilNextSecond -= Clock::DeltaTime();
    if (_deltaUntilNextSecond > 0) return;
    // If 0.02 seconds were left and the frame took 0.05, the callbacks get 1.03. The overshoot is
    // reported here, so the countdown restarts at a full 1.
    Tick(_everySecondCallbacks, 1 - _deltaUntilNextSecond);
    _deltaUntilNextSecond = 1;
}

}  // namespace VEK::Pelora

/*
 * Holds one list of callbacks for each schedule, and a queue of changes that OnFrame applies
 * before it calls them.
 */
#pragma once

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class MonoUpdateService : public Component, public IUpdateService {
public:
    Ref<Component> RoutineRunner() override { return this; }
    void AddUpdateCall(Ref<IUpdateCallback> updateCallback, UpdateSchedule schedule) override;
    void RemoveUpdateCall(Ref<IUpdateCallback> updateCallback) override;

private:
    enum class CollectionModification { Remove, AddToEveryFrame, AddToEverySecond };

    void OnFrame() override;
    void ApplyModifications();

    std::vector<Ref<IUpdateCallback>> _everyFrameCallbacks;
    std::vector<Ref<IUpdateCallback>> _everySecondCallbacks;
    std::vector<std::pair<Ref<IUpdateCallback>, CollectionModification>> _callbacksToModify;
    // Counts down in seconds; starting at 0 makes the first frame tick the every-second list.
    float _deltaUntilNextSecond = 0;
};

}  // namespace VEK::Pelora

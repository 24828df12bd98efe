#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"

namespace Engine {
class Component;
}

namespace VEK::Pelora {

enum class UpdateSchedule { EveryFrame, EverySecond };

class IUpdateCallback : public Interface {
public:
    /// `deltaTime`: seconds since the previous tick of the same schedule.
    virtual void OnUpdate(float deltaTime) = 0;
};

/// The game's ticker. Changes take effect at the start of its next frame; a destroyed callback is never called.
class IUpdateService : public Interface {
public:
    /// Lives as long as the client.
    virtual Ref<Component> RoutineRunner() = 0;
    virtual void AddUpdateCall(Ref<IUpdateCallback> updateCallback, UpdateSchedule schedule) = 0;
    virtual void RemoveUpdateCall(Ref<IUpdateCallback> updateCallback) = 0;
};

}  // namespace VEK::Pelora

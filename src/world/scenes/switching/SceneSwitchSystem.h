#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/entities/EntitySystem.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

/// Turns the first `SceneSwitchRequest` of a frame into a switch, and drops the others.
class SceneSwitchSystem : public EntitySystem {
private:
    void OnUpdate() override;
    static Task<> SwitchAsync(SceneSwitchRequest request);
};

}  // namespace VEK::Pelora

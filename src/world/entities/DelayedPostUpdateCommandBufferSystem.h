/*
 * Ties the delayed queue to an entity world: the system hands it out to callers and, in the
 * initialization phase, plays it with its own world and post-update commands.
 */
#pragma once

#include "engine/entities/EntitySystem.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"

namespace VEK::Pelora {

/// Owns the queue and plays it before input is read.
class DelayedPostUpdateCommandBufferSystem : public EntitySystem {
public:
    DelayedPostUpdateCommandBufferSystem() : EntitySystem(SystemPhase::Initialization) {}

    Ref<DelayedPostUpdateCommandBuffer> GetDelayedPostUpdateCommandBuffer() const {
        return _delayedPostUpdateCommandBuffer;
    }

private:
    void OnUpdate() override { _delayedPostUpdateCommandBuffer->Playback(World(), PostUpdateCommands()); }

    // Made together with the system, so callers can queue before the first update.
    Owned<DelayedPostUpdateCommandBuffer> _delayedPostUpdateCommandBuffer = MakeOwned<DelayedPostUpdateCommandBuffer>();
};

}  // namespace VEK::Pelora

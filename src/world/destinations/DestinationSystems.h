#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// The entity's destinations may show a marker.
struct DestinationPointerOwnerTag {};

struct DestinationPointerSpawnSystemState {
    static constexpr bool kOutlivesEntity = true;
    static constexpr int kNoPointer = -1;

    int PointerId = kNoPointer;
};

class DestinationPointerOwnerTagAuthoring : public Component, public IConversionStep {
public:
    void Convert(Entity entity, EntityWorld& world) override { world.Add<DestinationPointerOwnerTag>(entity); }
};

/// Drops a destination that is near.
class DestinationSystem : public EntitySystem {
    static constexpr float kNear = 5;

    void OnUpdate() override;
};

/// Keeps a marker on each destination that asks for one.
class DestinationPointerSpawnSystem : public EntitySystem {
public:
    DestinationPointerSpawnSystem() : EntitySystem(SystemPhase::AfterTransform) {}

private:
    void OnUpdate() override;
};

}  // namespace VEK::Pelora

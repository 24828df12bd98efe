#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// Refreshes or hides the plate of an updated field.
class FarmFieldPlateSyncSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;
};

/// Tells a field and its plate that the crop has ripened.
class FarmFieldExpirationSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora

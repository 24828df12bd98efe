#pragma once

#include "engine/entities/EntitySystem.h"
#include "farming/fields/FieldRecords.h"

namespace VEK::Pelora {

class MonoFarmFieldSpot;

/// Has the ground of an updated field chosen again.
class FarmFieldUpdateSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;
};

/// Gives each field the ground model of its state.
class FarmFieldSpawnSystem : public EntitySystem {
public:
    static const std::string& GetRequiredFieldGuid(const FarmFieldSpot& farmFieldSpot,
                                                   const MonoFarmFieldSpot& monoFieldSpot, float currentTime);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Keeps the timer at which a field dries in step with its bonus, whenever its ground is about to be chosen.
class FarmFieldBonusSyncSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;

    EntityQuery FieldsWithoutGround() const;
};

/// Has the ground of a field that has dried chosen again.
class FarmFieldBonusTimeTriggeredSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora

/*
 * Declares the three parts of a constant spin: the component that holds the speed, the record it
 * becomes on conversion, and the system that reads the record and turns the entity's rotation.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

namespace Positioning {

/// Spins the entity about the world's axes.
struct ConstantRotation {
    Vector3 RadiansPerSecond;
};

}  // namespace Positioning

class ConstantRotationConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<ConstantRotationConversion>& type);

    void Convert(Entity entity, EntityWorld& world) override;

private:
    // By default a quarter turn per second about the y axis.
    Vector3 _constantRotationDegreesPerSecond{0, 90, 0};
};

class ConstantRotationSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora

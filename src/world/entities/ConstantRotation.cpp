/*
 * Spins entities at a steady rate: conversion turns the degrees set on the component into a record
 * in radians, and the system applies it at each update.
 */
#include "world/entities/ConstantRotation.h"

#include "engine/core/Clock.h"
#include "engine/entities/TransformRecords.h"

namespace VEK::Pelora {

void ConstantRotationConversion::Describe(Type<ConstantRotationConversion>& type) {
    type.Field("_constantRotationDegreesPerSecond", &ConstantRotationConversion::_constantRotationDegreesPerSecond);
}

void ConstantRotationConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, Positioning::ConstantRotation{_constantRotationDegreesPerSecond * kDegreesToRadians});
}

void ConstantRotationSystem::OnUpdate() {
    With<>().Each([](const Positioning::ConstantRotation& spin, Rotation& rotation) {
        const Quaternion step = FromEuler(spin.RadiansPerSecond * kRadiansToDegrees * Clock::DeltaTime());
        // The step stands on the left, so it turns about the outer axes and not the entity's own.
        rotation.Value = step * rotation.Value;
    });
}

}  // namespace VEK::Pelora

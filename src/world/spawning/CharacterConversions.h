/*
 * Turns set-up written on a character's scene object into records of its entity: the speed step
 * copies its described fields into a `BaseSpeed` record, then leaves its own removal to the
 * conversion mode.
 */
#pragma once

#include "world/api/EntityTags.h"
#include "world/entities/RecordConversion.h"
#include "world/movement/MovementRecords.h"

namespace VEK::Pelora {

class CharacterConversion : public RecordConversion<Character> {};

class BaseSpeedConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<BaseSpeedConversion>& type) {
        type.Field("_runningSpeed", &BaseSpeedConversion::_runningSpeed)
            .Field("_walkingSpeed", &BaseSpeedConversion::_walkingSpeed)
            .Field("_distanceToWalkOnStart", &BaseSpeedConversion::_distanceToWalkOnStart)
            .Field("_distanceToWalkOnEnd", &BaseSpeedConversion::_distanceToWalkOnEnd)
            .Field("_distanceToIdleOnEnd", &BaseSpeedConversion::_distanceToIdleOnEnd);
    }

    void Convert(Entity entity, EntityWorld& world) override {
        // The list fills `BaseSpeed` by position, and the values are all floats, so two swapped
        // ones would still compile and quietly change how the character moves.
        world.Add(entity, BaseSpeed{0, 0, _runningSpeed, _walkingSpeed, _distanceToWalkOnStart, _distanceToWalkOnEnd,
                                    _distanceToIdleOnEnd});
        BehaviourExtensions::DestroyBasedOnConversionMode(*this);
    }

private:
    float _runningSpeed = 0;
    float _walkingSpeed = 0;
    float _distanceToWalkOnStart = 0;
    float _distanceToWalkOnEnd = 0;
    float _distanceToIdleOnEnd = 0;
};

}  // namespace VEK::Pelora

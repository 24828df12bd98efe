/*
 * Carries a camera's tap settings into the entity world: the conversion copies its layers and
 * distance into an InputRaycaster record, which InputReadingSystem reads beside the Camera.
 */
#pragma once

#include "app/api/Extensions.h"
#include "engine/entities/Conversion.h"

namespace VEK::Pelora {

/// On a camera through which the player can tap the world.
struct InputRaycaster {
    // Qualified because the member takes the type's own name.
    Engine::LayerMask LayerMask;
    int MaxDistance = 0;
};

class InputRaycasterConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<InputRaycasterConversion>& type) {
        type.Field("_raycastLayers", &InputRaycasterConversion::_raycastLayers)
            .Field("_maxRaycastDistance", &InputRaycasterConversion::_maxRaycastDistance);
    }

    void Convert(Entity entity, EntityWorld& world) override {
        world.Add(entity, InputRaycaster{_raycastLayers, _maxRaycastDistance});
        BehaviourExtensions::DestroyBasedOnConversionMode(*this);
    }

private:
    LayerMask _raycastLayers;
    // Takes the place of the record's default of 0, at which a ray would have no length.
    int _maxRaycastDistance = 1000;
};

}  // namespace VEK::Pelora

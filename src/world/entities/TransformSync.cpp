/*
 * Copies where a scene object is into its entity's transform records. The conversions and
 * GoeToTrLocalToWorld read position and rotation once, while the system repeats the copy on each
 * update, from the local values.
 */
#include "world/entities/TransformSync.h"

namespace VEK::Pelora {

void TranslationConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, Translation{Position()});
}

void RotationConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, Rotation{GetSceneObject()->Rotation()});
}

void CopySceneObjectToTranslationRotationSystem::OnUpdate() {
    // Translation and Rotation have to be on the entity already; the tag alone brings neither.
    With<CopySceneObjectToTranslationRotation>().Each(
        [](const SceneObject& object, Translation& translation, Rotation& rotation) {
            translation.Value = object.LocalPosition();
            rotation.Value = object.LocalRotation();
        });
}

std::tuple<LocalToWorld, Translation, Rotation> GoeToTrLocalToWorld::CreateAsComponentData() {
    const SceneObject& object = *GetSceneObject();
    return {{ComposeMatrix(object.Position(), object.Rotation(), object.LocalScale())},
            {object.Position()},
            {object.Rotation()}};
}

}  // namespace VEK::Pelora

/*
 * Offers two ways to give an entity its object's place: once, at conversion or start, or
 * continuously, through a tag that CopySceneObjectToTranslationRotationSystem looks for. The tag
 * can come from a conversion step or from GoeToCopyGoToTr.
 */
#pragma once

#include "engine/entities/EntitySystem.h"
#include "engine/entities/TransformRecords.h"
#include "world/entities/RecordConversion.h"

// Ways for an entity to learn where its object is.

namespace VEK::Pelora {

class TranslationConversion : public Component, public IConversionStep {
public:
    void Convert(Entity entity, EntityWorld& world) override;
};

class RotationConversion : public Component, public IConversionStep {
public:
    void Convert(Entity entity, EntityWorld& world) override;
};

/// The entity's translation and rotation follow its object's local ones.
struct CopySceneObjectToTranslationRotation {};

// Adds the tag but no Translation or Rotation, so the entity needs those from elsewhere, such as
// the two conversions above.
class CopySceneObjectToTranslationRotationConversion : public RecordConversion<CopySceneObjectToTranslationRotation> {};

class CopySceneObjectToTranslationRotationSystem : public EntitySystem {
public:
    CopySceneObjectToTranslationRotationSystem() : EntitySystem(SystemPhase::Transform) {}

private:
    void OnUpdate() override;
};

class GoeToCopyGoToTr : public GoeToComponentData<CopySceneObjectToTranslationRotation> {
    // The tag holds no data, so an empty initializer is enough.
    std::tuple<CopySceneObjectToTranslationRotation> CreateAsComponentData() override { return {}; }
};

class GoeToTrLocalToWorld : public GoeToComponentData<LocalToWorld, Translation, Rotation> {
    std::tuple<LocalToWorld, Translation, Rotation> CreateAsComponentData() override;
};

}  // namespace VEK::Pelora

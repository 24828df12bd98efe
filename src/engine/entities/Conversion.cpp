/*
 * Makes entities from scene objects and runs their conversion steps. ConvertToEntity only queues
 * itself when enabled, and EntityRuntime has access to its private Convert for the later
 * conversion; EntityLink makes its entity at once and runs no steps. Steps are arbitrary code that
 * may destroy the object, so references are checked again after they ran.
 */
#include "engine/entities/Conversion.h"

#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/entities/TransformRecords.h"

namespace Engine {
namespace {

Entity CreateInPlaceOf(const SceneObject& object, EntityWorld& world) {
    return world.Create(Translation{object.Position()}, Rotation{object.Rotation()}, Scale{object.WorldScale()},
                        LocalToWorld{object.LocalToWorld()});
}

void RunSteps(const std::vector<Ref<IConversionStep>>& steps, Entity entity, EntityWorld& world) {
    for (const Ref<IConversionStep>& step : steps) {
        // The list was collected before the first step ran, so a step that is gone by now is
        // skipped. The pin holds the step while its own Convert runs.
        if (const Owned pin(step); pin) Guarded([&] { pin->Convert(entity, world); });
    }
}

void AttachComponentObjects(const Ref<SceneObject>& object, Entity entity, EntityWorld& world) {
    world.Add(entity, object);
    for (const Owned<Component>& owned : object->ComponentsInPlace()) {
        Component& component = *owned;
        // typeid of the dereferenced component gives its actual class, not Component.
        world.AddRecord(entity, AnyRecord::OfObject(&typeid(component), &component));
    }
}

void DestroyInDefaultWorld(Entity entity) {
    if (const Ref<EntityWorld> world = DefaultWorld()) world->Destroy(entity);
}

}  // namespace

void ConvertToEntity::Describe(Type<ConvertToEntity>& type) {
    type.Field("mode", &ConvertToEntity::_mode).Shorthand("mode");
}

void ConvertToEntity::OnEnabled() {
    // Every enabling adds an entry, even when the entity still exists; Convert sorts those out.
    Global<EntityRuntime>()._pendingConversions.emplace_back(this);
}

void ConvertToEntity::OnDestroyed() {
    ReleaseEntity();
}

void ConvertToEntity::ReleaseEntity() {
    // The field is cleared before the destruction, so GetEntity() no longer returns an entity that
    // is going away.
    DestroyInDefaultWorld(std::exchange(_entity, Entity{}));
}

void ConvertToEntity::Convert(EntityWorld& world) {
    // The component may have been disabled since it was queued, or may still have its entity from
    // an earlier conversion.
    if (!IsActiveAndEnabled() || world.Exists(_entity)) return;
    const Ref<SceneObject> object = GetSceneObject();
    const Entity entity = CreateInPlaceOf(*object, world);
    if (_mode == ConversionMode::KeepObject) {
        // Set before the steps, which can then already ask for the entity.
        _entity = entity;
        RunSteps(object->GetComponents<IConversionStep>(), entity, world);
        // Attached after the steps, so components that a step added are included.
        if (object) AttachComponentObjects(object, entity, world);
    } else {
        // _entity stays null here: DestroyNow leads to OnDestroyed, which would otherwise destroy
        // the new entity too.
        RunSteps(object->GetComponentsInChildren<IConversionStep>(), entity, world);
        if (object) object->DestroyNow();
    }
}

Entity EntityLink::GetEntity() {
    EntityWorld& world = *DefaultWorld();
    // Also true when the earlier entity was destroyed elsewhere, in which case a new one replaces
    // it.
    if (!world.Exists(_entity)) {
        _entity = world.Create();
        AttachComponentObjects(GetSceneObject(), _entity, world);
    }
    return _entity;
}

void EntityLink::OnEnabled() {
    if (DefaultWorld()) GetEntity();
}

void EntityLink::OnDestroyed() {
    DestroyInDefaultWorld(_entity);
}

bool ConversionKeepsObject(const Component& step) {
    const Ref<SceneObject>& object = step.GetSceneObject();
    const Ref<ConvertToEntity> conversion = object->GetComponentInParent<ConvertToEntity>();
    // An object without a scene gives false whatever its mode. In a scene, having no
    // ConvertToEntity on the way up counts as keeping the object.
    return object->GetScene() && (!conversion || conversion->Mode() == ConversionMode::KeepObject);
}

Entity ConvertTemplate(EntityWorld& world, const Ref<SceneObject>& source) {
    const Entity entity = CreateInPlaceOf(*source, world);
    // Marked before the steps run, so that the entity is already a template when they add records.
    // The source object is left in place.
    world.Add<TemplateEntity>(entity);
    RunSteps(source->GetComponentsInChildren<IConversionStep>(), entity, world);
    return entity;
}

}  // namespace Engine

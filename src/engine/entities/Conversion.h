#pragma once

#include "engine/entities/EntityWorld.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that adds records to the entity made from its object. Steps run in component order, enabled or not.
class IConversionStep : public Interface {
public:
    virtual void Convert(Entity entity, EntityWorld& world) = 0;
};

enum class ConversionMode {
    /// The object stays. It and its components become component objects of the entity, each under its own class.
    KeepObject,
    /// The steps of the object and of its active descendants run, and then only the entity is left.
    ReplaceObject,
};

/// Gives its object an entity in the default world, at the first initialization phase after the object became active.
/// The entity starts with the object's place in the world, survives its deactivation and is destroyed with it.
/// A pooled object whose entity was destroyed is converted again when it comes back.
class ConvertToEntity : public Component {
public:
    static void Describe(Type<ConvertToEntity>& type);

    ConversionMode Mode() const { return _mode; }
    /// Null until the conversion.
    Entity GetEntity() const { return _entity; }
    /// Destroys the entity, so that the object is converted afresh the next time it becomes active.
    void ReleaseEntity();

private:
    friend class EntityRuntime;

    void OnEnabled() override;
    void OnDestroyed() override;
    void Convert(EntityWorld& world);

    ConversionMode _mode = ConversionMode::KeepObject;
    Entity _entity;
};

/// Gives its object an entity that holds only the object and its components, as soon as it is enabled; no conversion
/// step runs.
class EntityLink : public Component {
public:
    /// Throws while there is no default world.
    Entity GetEntity();

private:
    void OnEnabled() override;
    void OnDestroyed() override;

    Entity _entity;
};

/// False when the step's object is about to be replaced by its entity, or is a template that is being converted.
bool ConversionKeepsObject(const Component& step);

/// Runs the conversion steps of a template for a new entity, which no query sees.
Entity ConvertTemplate(EntityWorld& world, const Ref<SceneObject>& source);

}  // namespace Engine

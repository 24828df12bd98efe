/*
 * Ties a named location asset to a spot in the scene: conversion puts the asset's id on an entity,
 * and ModelParent gives the object under which a character goes.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "world/api/ScriptableNpcLocation.h"

namespace VEK::Pelora {

struct NpcLocation {
    int LocationId = 0;
};

/// Where in its scene a named location is.
class MonoNpcLocation : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoNpcLocation>& type) {
        type.Field("_location", &MonoNpcLocation::_location)
            .Field("_modelParent", &MonoNpcLocation::_modelParent)
            .Shorthand("_location");
    }

    const Ref<ScriptableNpcLocation>& Location() const { return _location; }
    /// What the character is placed under.
    Ref<SceneObject> ModelParent() const { return _modelParent ? _modelParent : GetSceneObject(); }
    // Needs _location to be set, as its id becomes the key by which NpcLocationInitializer finds
    // this place.
    void Convert(Entity entity, EntityWorld& world) override {
        world.Add(entity, NpcLocation{_location->UniqueScriptableLocationId()});
    }
    void RenameSceneObjectToMatchLocation() {
        if (_location) GetSceneObject()->SetName(_location->Name());
    }

private:
    Ref<ScriptableNpcLocation> _location;
    // Optional; without it characters go under the component's own object.
    Ref<SceneObject> _modelParent;
};

}  // namespace VEK::Pelora

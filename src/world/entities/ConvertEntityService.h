#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// The entities of templates, by the templates' names.
class IConvertEntityService : public Interface {
public:
    /// The first of that name, or the null entity.
    virtual Entity GetEntityByName(std::string_view name) const = 0;
    /// Destroys the previous set. Name i belongs to entity i.
    virtual void SetEntities(std::vector<Entity> entities, std::vector<std::string> names) = 0;
};

class ConvertEntityService : public DataAsset, public IConvertEntityService {
public:
    Entity GetEntityByName(std::string_view name) const override;
    void SetEntities(std::vector<Entity> entities, std::vector<std::string> names) override;

private:
    void OnDisabled() override { SetEntities({}, {}); }

    std::vector<Entity> _entities;
    std::vector<std::string> _entityKeys;
};

/// Fills the service with an entity for each of its templates.
class EntityServiceConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<EntityServiceConversion>& type);

    void Convert(Entity entity, EntityWorld& world) override;

private:
    std::vector<Ref<SceneObject>> _templatesToConvert;
};

}  // namespace VEK::Pelora

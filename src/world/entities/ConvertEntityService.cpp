/*
 * Converts a list of templates into entities and keeps them findable by template name. Two
 * parallel lists hold the set, and each new set replaces and destroys the one before.
 */
#include "world/entities/ConvertEntityService.h"

#include "app/api/Toolbox.h"

namespace VEK::Pelora {

Entity ConvertEntityService::GetEntityByName(std::string_view name) const {
    // A linear search, so with duplicate names the later entities cannot be reached by name,
    // though they are still destroyed with the set.
    for (std::size_t i = 0; i < _entityKeys.size(); ++i) {
        if (_entityKeys[i] == name) return _entities.at(i);
    }
    return {};
}

void ConvertEntityService::SetEntities(std::vector<Entity> entities, std::vector<std::string> names) {
    // The default world may already be gone, and then only the lists are replaced.
    if (const Ref<EntityWorld> world = DefaultWorld()) {
        for (const Entity entity : _entities) world->Destroy(entity);
    }
    _entities = std::move(entities);
    _entityKeys = std::move(names);
}

void EntityServiceConversion::Describe(Type<EntityServiceConversion>& type) {
    type.Field("_templatesToConvert", &EntityServiceConversion::_templatesToConvert);
}

void EntityServiceConversion::Convert(Entity, EntityWorld& world) {
    IConvertEntityService& service = *Toolbox::Get<IConvertEntityService>();
    std::vector<Entity> entities;
    std::vector<std::string> names;
    for (const Ref<SceneObject>& source : _templatesToConvert) {
        entities.push_back(ConvertTemplate(world, source));
        names.push_back(source->Name());
    }
    service.SetEntities(std::move(entities), std::move(names));
}

}  // namespace VEK::Pelora

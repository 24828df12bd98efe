/*
 * Keeps two indexes over the same TypeInfo objects, one by name for content and one by C++ type
 * for live objects. Add fills both, the Find overloads answer null for a miss, and Named, Of and
 * Create turn a miss into an error. Only pointers are stored, so a registered TypeInfo must
 * outlive its use through the registry.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace Engine {

TypeRegistry& TypeRegistry::Get() {
    return Global<TypeRegistry>();
}

void TypeRegistry::Add(const TypeInfo& type, const std::string& name) {
    // An existing entry is left alone and returned, so adding the same TypeInfo twice passes and
    // only a different one under that name throws.
    const TypeInfo* holder = _byName.emplace(name, &type).first->second;
    if (holder != &type) throw std::logic_error("Two classes are registered as " + name);
    _byType[*type.type] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Of(const Object& object) const {
    const TypeInfo* type = Find(typeid(object));
    if (!type) throw std::logic_error(object.TypeName() + " is not a registered type");
    return *type;
}

const TypeInfo& TypeRegistry::Named(std::string_view name, const Data& where) const {
    const TypeInfo* type = Find(name);
    // Fail must not return, since the next line dereferences the pointer.
    if (!type) where.Fail("unknown type '" + std::string(name) + "'" + SuggestNearest(name, Names()));
    return *type;
}

Owned<Object> TypeRegistry::Create(std::string_view name, WantedType wanted, const Data& where) const {
    const TypeInfo& type = Named(name, where);
    if (!type.create) where.Fail(type.name + " cannot be created by content");
    Owned<Object> object = type.create();
    // The cast needs an instance, so the object is made before its class can be refused.
    if (!wanted.cast(object.Get())) where.Fail(type.name + " is no " + SimpleTypeName(*wanted.type));
    return object;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _byName) names.push_back(name);
    return names;
}

}  // namespace Engine

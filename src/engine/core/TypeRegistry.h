#pragma once

#include <typeindex>

#include "engine/core/Type.h"

namespace Engine {

/// The classes that content can name. Each folder adds its own in one function.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    /// Under their class names, without namespaces.
    template <class... Types>
    TypeRegistry& Add() {
        (Add(TypeOf<Types>(), TypeOf<Types>().name), ...);
        return *this;
    }
    void Add(const TypeInfo& type, const std::string& name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// Throws when the object's class is not registered.
    const TypeInfo& Of(const Object& object) const;
    /// Fails at `where` with the nearest valid name.
    const TypeInfo& Named(std::string_view name, const Data& where) const;
    /// A new object of the named class, which must be a `wanted`. Fails at `where`.
    Owned<Object> Create(std::string_view name, WantedType wanted, const Data& where) const;

    std::vector<std::string> Names() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
    std::map<std::type_index, const TypeInfo*> _byType;
};

}  // namespace Engine

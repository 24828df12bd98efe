#pragma once

#include <map>
#include <typeindex>
#include "app/api/CoreLoggerFactory.h"

namespace VEK::Pelora {

/// The name of a mapping or module that was given none.
inline constexpr const char* NoName = "NoName";

// An object is found only under the very type that it was mapped as.

class IDependencyMapper : public Interface {
public:
    template <class T>
    void Map(const Owned<Object>& instance, const std::string& mappingName = NoName) {
        MapAs(typeid(T), instance, mappingName);
    }
    virtual void MapAs(const std::type_info& type, const Owned<Object>& instance, const std::string& mappingName) = 0;
};

class IDependencyUnmapper : public Interface {
public:
    template <class T>
    void Unmap(const std::string& mappingName = NoName) {
        UnmapAs(typeid(T), mappingName);
    }
    virtual void UnmapAs(const std::type_info& type, const std::string& mappingName) = 0;
};

class IDependencyProvider : public Interface {
public:
    /// Empty without a mapping. Throws when what was mapped is no `T`.
    template <class T>
    Ref<T> Get(const std::string& mappingName = NoName) {
        const Ref<Object> instance = GetAs(typeid(T), mappingName);
        return instance ? &dynamic_cast<T&>(*instance) : nullptr;
    }
    virtual Ref<Object> GetAs(const std::type_info& type, const std::string& mappingName) = 0;
};

class DependencyManager : public Object,
                          public IDependencyProvider,
                          public IDependencyMapper,
                          public IDependencyUnmapper {
public:
    Ref<Object> GetAs(const std::type_info& type, const std::string& mappingName) override;
    void MapAs(const std::type_info& type, const Owned<Object>& instance, const std::string& mappingName) override;
    void UnmapAs(const std::type_info& type, const std::string& mappingName) override;

private:
    using NamedMappings = std::map<std::string, Owned<Object>>;

    std::map<std::type_index, NamedMappings> _mappings;
};

}  // namespace VEK::Pelora

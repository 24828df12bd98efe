#include "app/framework/Dependencies.h"

#include <fmt/core.h>

namespace VEK::Pelora {

Ref<Object> DependencyManager::GetAs(const std::type_info& type, const std::string& mappingName) {
    const auto named = _mappings.find(type);
    return named != _mappings.end() && named->second.contains(mappingName) ? named->second[mappingName] : nullptr;
}

void DependencyManager::MapAs(const std::type_info& type, const Owned<Object>& instance,
                              const std::string& mappingName) {
    const Ref<ICoreLogger> logger = CoreLoggerFactory::GetLogger(*this);
    if (!_mappings[type].insert_or_assign(mappingName, instance).second) {
        logger->Warn(fmt::format("Mapping for type {0} with name '{1}' already exists and will be overwritten",
                                 FullTypeName(type), mappingName));
    }
    logger->Debug(fmt::format("Mapping {0} with name '{1}'", FullTypeName(type), mappingName));
}

void DependencyManager::UnmapAs(const std::type_info& type, const std::string& mappingName) {
    const Ref<ICoreLogger> logger = CoreLoggerFactory::GetLogger(*this);
    const std::string typeName = FullTypeName(type);
    logger->Debug(fmt::format("Unmapping {0} with name '{1}'", typeName, mappingName));
    const auto named = _mappings.find(type);
    if (named == _mappings.end()) {
        logger->Warn(fmt::format("Trying to remove mapping of type {0} with name '{1}' that doesn't exist", typeName,
                                 mappingName));
        return;
    }
    if (named->second.erase(mappingName) == 0) {
        logger->Warn(fmt::format("Mapping for type {0} with name '{1}' doesn't exist", typeName, mappingName));
    }
    if (named->second.empty()) _mappings.erase(named);
}

}  // namespace VEK::Pelora

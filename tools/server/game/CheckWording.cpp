/*
 * Words a resource for messages by type, id and name, or by type and id alone when the table has
 * no such row.
 */
#include "server/game/CheckWording.h"

#include "engine/core/Strings.h"

namespace VEK::Pelora::LocalServer {

std::string Named(const resourceType& resource) {
    return fmt::format("{} {} ({})", Engine::TypeNameOf<resourceType>(), resource.id, resource.name);
}

std::string NamedOrId(const Design& design, int resourceId) {
    const resourceType* resource = design.resources.Find(resourceId);
    return resource ? Named(*resource) : fmt::format("{} {}", Engine::TypeNameOf<resourceType>(), resourceId);
}

}  // namespace VEK::Pelora::LocalServer

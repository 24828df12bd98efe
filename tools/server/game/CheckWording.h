#pragma once

#include <string>

#include "server/game/Design.h"

/// How the checks of what play can reach name records and the places at fault.
namespace VEK::Pelora::LocalServer {

/// The first of the places that content wrote.
template <class... Places>
Engine::Origin PlaceOf(const Places&... places) {
    Engine::Origin at;
    ((at = at.file ? at : Engine::OriginOf(places)), ...);
    return at;
}

inline Engine::Origin Or(const Engine::Origin& first, const Engine::Origin& second) {
    return first.file ? first : second;
}

/// " at file:line" where content wrote it.
inline std::string AtWhere(const Engine::Origin& origin) {
    return origin.file ? " at " + origin.Where() : "";
}

std::string Named(const resourceType& resource);
std::string NamedOrId(const Design& design, int resourceId);

}  // namespace VEK::Pelora::LocalServer

#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

class EntityWorld;

/// A handle to an entity. It never comes to mean another entity, and handles order by creation.
struct Entity {
    std::uint32_t serial = 0;  ///< Counts the world's entities from 1; 0 is the null entity.
    std::uint32_t slot = 0;

    explicit operator bool() const { return serial != 0; }
    friend auto operator<=>(const Entity&, const Entity&) = default;
};

inline std::string ToString(Entity entity) {
    return entity ? "Entity(" + std::to_string(entity.serial) + ")" : "Entity(null)";
}

}  // namespace Engine

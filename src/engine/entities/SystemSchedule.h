#pragma once

#include "engine/entities/EntitySystem.h"

namespace Engine {

/// Owns the systems of a world and knows the order in which they run; private to this folder.
class SystemSchedule {
public:
    void Add(Owned<EntitySystem> system);
    EntitySystem* Find(const std::type_info& type) const;

    /// Every system, by phase and in running order. A cycle of constraints is logged and broken by name.
    const std::vector<EntitySystem*>& InOrder();

private:
    struct Entry {
        Owned<EntitySystem> system;
        std::string name;
    };

    static bool MustPrecede(const EntitySystem& first, const EntitySystem& second);

    std::vector<Entry> _entries;
    std::vector<EntitySystem*> _order;
};

}  // namespace Engine

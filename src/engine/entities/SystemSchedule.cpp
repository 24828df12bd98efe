/*
 * Keeps a world's systems and works out the order in which they run. Phase decides first, then the
 * before and after constraints within a phase, then the type name, so the order of adding has no
 * effect on systems whose names differ. The order is worked out on demand and kept until another
 * system is added.
 */
#include "engine/entities/SystemSchedule.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"

namespace Engine {

void SystemSchedule::Add(Owned<EntitySystem> system) {
    std::string name = system->TypeName();
    _entries.push_back({std::move(system), std::move(name)});
}

EntitySystem* SystemSchedule::Find(const std::type_info& type) const {
    for (const Entry& entry : _entries) {
        EntitySystem* system = entry.system.Get();
        if (typeid(*system) == type) return system;
    }
    return nullptr;
}

// Constraints between different phases have no effect, since the phase has already decided. The
// types must match exactly: naming a base class does not cover its derived systems.
bool SystemSchedule::MustPrecede(const EntitySystem& first, const EntitySystem& second) {
    if (first._phase != second._phase) return first._phase < second._phase;
    const auto names = [](const std::vector<const std::type_info*>& types, const EntitySystem& system) {
        return std::any_of(types.begin(), types.end(), [&](const auto* type) { return *type == typeid(system); });
    };
    return names(first._before, second) || names(second._after, first);
}

const std::vector<EntitySystem*>& SystemSchedule::InOrder() {
    // Equal sizes mean an up-to-date order only because systems are added here and never removed
    // or replaced.
    if (_order.size() == _entries.size()) return _order;

    std::vector<const Entry*> waiting;
    for (const Entry& entry : _entries) waiting.push_back(&entry);
    std::sort(waiting.begin(), waiting.end(), [](const Entry* a, const Entry* b) {
        return std::tie(a->system->_phase, a->name) < std::tie(b->system->_phase, b->name);
    });
    // Only waiting systems hold others back. If A must follow C, then A, B and C of one phase come
    // out as B, C, A.
    const auto isReady = [&](const Entry* entry) {
        return std::none_of(waiting.begin(), waiting.end(),
                            [&](const Entry* other) { return MustPrecede(*other->system, *entry->system); });
    };

    _order.clear();
    while (!waiting.empty()) {
        auto next = std::find_if(waiting.begin(), waiting.end(), isReady);
        if (next == waiting.end()) {
            next = waiting.begin();
            LogError("A cycle of ordering constraints holds up the entity system " + (*next)->name);
        }
        _order.push_back((*next)->system.Get());
        waiting.erase(next);
    }
    return _order;
}

}  // namespace Engine

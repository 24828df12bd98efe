#pragma once

#include <span>

#include "content/api/BalancingTables.h"

namespace VEK::Pelora::Balancing {

/// The one door to the game-design tables.
class IBalancingService : public Engine::Interface {
public:
    /// Empty for an unknown id, or when there is no table of `T`. Throws when the table has an id twice.
    template <class T>
    Engine::Ref<T> GetBalancingDataWithId(int id) {
        const Engine::Ref<IBalancingId> record = FindRecord(typeid(T), id);
        return record ? Engine::Ref<T>(&dynamic_cast<T&>(*record)) : nullptr;
    }

    /// The table's own rows, in order; none when there is no table of `T`.
    template <class T>
    std::span<const Engine::Owned<T>> GetBalancingDataOfType() {
        const auto table = FindTable(typeid(T)).template As<BalancingTable<T>>();
        return table ? std::span<const Engine::Owned<T>>(table->rows) : std::span<const Engine::Owned<T>>();
    }

    virtual Engine::Ref<constantsTypeSO> Constants() = 0;

    virtual Engine::Ref<IBalancingId> FindRecord(const std::type_info& recordClass, int id) = 0;
    virtual Engine::Ref<IBalancingIdList> FindTable(const std::type_info& recordClass) = 0;
};

}  // namespace VEK::Pelora::Balancing

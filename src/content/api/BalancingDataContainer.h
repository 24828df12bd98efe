#pragma once

#include <set>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "content/api/IBalancingService.h"
#include "engine/core/Origins.h"

namespace Engine {
class TypeRegistry;
}

namespace VEK::Pelora::Balancing {

/// Lists the game-design tables and the constants. The client and the local server read the same one.
class BalancingDataContainer : public Engine::DataAsset, public IBalancingService {
public:
    struct BalancingTypeDataEntry {
        static void Describe(Engine::Type<BalancingTypeDataEntry>& type);

        /// The record class's name, such as "resourceType".
        std::string Type;
        Engine::Ref<Engine::DataAsset> Data;
    };

    static void Describe(Engine::Type<BalancingDataContainer>& type);

    Engine::Ref<constantsTypeSO> Constants() override { return _constants; }
    Engine::Ref<IBalancingId> FindRecord(const std::type_info& recordClass, int id) override;
    Engine::Ref<IBalancingIdList> FindTable(const std::type_info& recordClass) override;

    bool IsAssetValid(std::string& error) const;

    /// The table of the first entry of that name, if any. Throws when that entry's asset is no table.
    static Engine::Ref<IBalancingIdList> GetBalancingIdListForType(const std::vector<BalancingTypeDataEntry>& entries,
                                                                   const std::string& typeName);

private:
    /// Empty when the entry is sound.
    static std::string FaultOf(const BalancingTypeDataEntry& entry, std::set<std::string>& seenTypes);

    using RecordsById = std::unordered_map<int, Engine::Ref<IBalancingId>>;

    Engine::Ref<constantsTypeSO> _constants;
    std::vector<BalancingTypeDataEntry> _dataEntries;
    std::unordered_map<std::type_index, Engine::Ref<IBalancingIdList>> _cacheByType;
    std::unordered_map<std::type_index, RecordsById> _cacheByTypeAndId;
};

/// Fails at `second`, and names where `first` was written, where content wrote them.
[[noreturn]] void RefuseIdTwice(const IBalancingId& first, const IBalancingId& second);
/// Refuses the second row of an id that the table has twice: the first such row.
void RequireEachIdOnce(const IBalancingIdList& table);

/// For the check of an asset that names a row by its id: fails where `id` was written unless the content's table of
/// `recordClass` has that row. Content without such a table passes; a table with an id twice fails as its own check.
void RequireRow(const Engine::ContentCheck& check, const std::type_info& recordClass, const int& id,
                std::string_view whatToDo = "use the id of one of its rows");

template <class TRecord>
void RequireRow(const Engine::ContentCheck& check, const int& id) {
    RequireRow(check, typeid(TRecord), id);
}

/// For a list of ids, of which each may be left out.
template <class TRecord>
void RequireRows(const Engine::ContentCheck& check, const std::vector<int>& ids) {
    for (const int& id : ids) RequireRow(check, typeid(TRecord), id, "use the id of one of its rows, or leave it out");
}

/// For a field of a component, which a template may leave for each object placed from it to give.
template <class TRecord>
void RequireRowIfWritten(const Engine::ContentCheck& check, const int& id) {
    if (Engine::OriginOf(id).file) RequireRow(check, typeid(TRecord), id);
}

/// The container, the constants, and every table and record class.
void RegisterBalancingTableTypes(Engine::TypeRegistry& types);

}  // namespace VEK::Pelora::Balancing

#pragma once

#include <set>
#include <typeindex>
#include <unordered_map>

#include "content/api/IBalancingService.h"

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

    /// Refuses an id that content wrote and the table of `TRecord` lacks. An id left out, as a template leaves it to
    /// each placement, passes, and so does content without that table.
    template <class TRecord>
    static void RefuseUnknownRow(const Engine::ContentCheck& check, const int& id) {
        RefuseUnknownRow(check, typeid(TRecord), id);
    }
    static void RefuseUnknownRow(const Engine::ContentCheck& check, const std::type_info& recordClass, const int& id);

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

/// The container, the constants, and every table and record class.
void RegisterBalancingTableTypes(Engine::TypeRegistry& types);

}  // namespace VEK::Pelora::Balancing

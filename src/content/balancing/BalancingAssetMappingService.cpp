/*
 * Finds the presentation asset for a class and a balancing id, and loads it by GUID. A request
 * first tries the run-time cache, then scans the parallel lists for the GUID, asks the loader and
 * stores the result. The content checks go the other way, from balancing rows to the lists, to
 * find rows without an asset. The initializer loads the service itself and puts it in the toolbox,
 * which must happen before anything asks the toolbox for it.
 */
#include "content/balancing/BalancingAssetMappingService.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/api/Toolbox.h"
#include "content/api/ABalancingAsset.h"
#include "content/api/BalancingDataContainer.h"
#include "content/api/ConstantAssetMap.h"
#include "engine/core/Origins.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora::Balancing {

// The lists and the map's GUID are registered as data. _cacheByTypeAndId is left out because it is
// filled only at run time.
void BalancingAssetMappingService::Describe(Type<BalancingAssetMappingService>& type) {
    using Self = BalancingAssetMappingService;
    type.Field("_allBalancingAssetGuids", &Self::_allBalancingAssetGuids)
        .Field("_matchingAssetTypes", &Self::_matchingAssetTypes)
        .Field("_matchingBalancingIds", &Self::_matchingBalancingIds)
        .Field("_constantAssetMapGuid", &Self::_constantAssetMapGuid)
        .Check(&Self::Validate)
        .Check(&Self::CheckEveryRowIsMapped);
}

// A null from the cache means "not loaded yet". MappedGuid throws before any load starts when the
// pair is unmapped.
Task<Ref<Object>> BalancingAssetMappingService::GetAssetAsync(WantedType wanted, int id) {
    if (const Ref<Object> cached = FindCachedAsset(*wanted.type, id)) co_return cached;
    const Ref<Object> asset = co_await Toolbox::Get<IAssetsLoader>()->LoadObjectByGuidAsync(
        MappedGuid(SimpleTypeName(*wanted.type), id), wanted, LoadMode::Async);
    // Reached only when the load did not throw, so a failed load leaves no entry and the next call
    // tries again.
    co_return _cacheByTypeAndId[{*wanted.type, id}] = asset;
}

// The key holds the exact class: an asset stored under a derived class is not found by asking for
// its base.
Ref<Object> BalancingAssetMappingService::FindCachedAsset(const std::type_info& assetClass, int id) {
    const auto found = _cacheByTypeAndId.find({assetClass, id});
    return found == _cacheByTypeAndId.end() ? nullptr : found->second;
}

// Both the id and the class name must match at the same index. With ids {7, 7, 9} and types {"A",
// "B", "A"}, the pair "B", 7 skips index 0 because of its type and returns the GUID at index 1.
// The result refers into the list, so it lasts only as long as the list is unchanged.
const std::string& BalancingAssetMappingService::MappedGuid(const std::string& className, int id) const {
    for (std::size_t i = 0; i < _matchingBalancingIds.size(); ++i) {
        if (_matchingBalancingIds[i] != id || _matchingAssetTypes.at(i) != className) continue;
        // An entry with an empty GUID counts as not found: the break leads to the throw below.
        if (_allBalancingAssetGuids.at(i).empty()) break;
        return _allBalancingAssetGuids[i];
    }
    throw BalancingAssetException(fmt::format("Expected asset {0} for id {1} not found", className, id));
}

Task<Ref<ConstantAssetMap>> BalancingAssetMappingService::GetConstantAssetMap() {
    return Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<ConstantAssetMap>(_constantAssetMapGuid);
}

Ref<ConstantAssetMap> BalancingAssetMappingService::TryGetCachedConstantAssetMap() {
    return Toolbox::Get<IAssetsLoaderCache>()->TryGetAssetByGuid<ConstantAssetMap>(_constantAssetMapGuid);
}

// Index i ties the lists together, so they must be equally long. With 3 GUIDs, 3 types and 2 ids
// the message reads "Not matching sizes 3 3 2".
bool BalancingAssetMappingService::IsAssetValid(std::string& errorEncountered) {
    const std::size_t count = _allBalancingAssetGuids.size();
    if (_matchingAssetTypes.size() == count && _matchingBalancingIds.size() == count) return true;
    errorEncountered =
        fmt::format("Not matching sizes {0} {1} {2}", count, _matchingAssetTypes.size(), _matchingBalancingIds.size());
    return false;
}

bool BalancingAssetMappingService::Maps(const std::string& className, int id) const {
    for (std::size_t i = 0; i < _matchingBalancingIds.size(); ++i) {
        if (_matchingBalancingIds[i] == id && _matchingAssetTypes.at(i) == className) return true;
    }
    return false;
}

// Works from the registered classes, so a new presentation class is covered as soon as it is
// registered and can be created.
void BalancingAssetMappingService::CheckEveryRowIsMapped(ContentCheck& check) const {
    const TypeRegistry& types = TypeRegistry::Get();
    for (const std::string& className : types.Names()) {
        const TypeInfo& type = *types.Find(className);
        if (!type.IsA(typeid(ABalancingAsset)) || !type.create) continue;
        // RecordClass is asked of an instance, so a temporary one is made. The type_info outlives
        // it, as such objects last until the program ends.
        const std::type_info& recordClass = type.create().As<ABalancingAsset>()->RecordClass();
        for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
            const Ref<IBalancingIdList> table = tables->FindTable(recordClass);
            if (!table) continue;
            for (const Ref<IBalancingId>& row : table->AllBalancingElements()) {
                if (Maps(className, row->Id())) continue;
                // Argument {1} appears twice. For a record class "Sticker", id 12 and class
                // "StickerBalancingAsset" the text starts "Sticker 12 has no
                // StickerBalancingAsset" and ends "with _id: 12".
                const std::string fault = fmt::format(
                    "{0} {1} has no {2}, so the game cannot show it; add one in presentation/ with _id: {1}",
                    SimpleTypeName(recordClass), row->Id(), className);
                const Origin at = OriginOf(*row);
                if (!at.file) check.Fail(fault);
                at.Fail(fault);
            }
        }
    }
}

void MonoBalancingAssetMappingInitializer::Describe(Type<MonoBalancingAssetMappingInitializer>& type) {
    type.Base<FunnelStep>().Field("_balancingAssetMappingServiceRef",
                                  &MonoBalancingAssetMappingInitializer::_balancingAssetMappingServiceRef);
}

// Returns an empty string on success and the error text otherwise. The service joins the toolbox
// only after its load succeeded, so a failure adds nothing.
Task<std::string> MonoBalancingAssetMappingInitializer::InitializeAsync() {
    try {
        const auto service = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<BalancingAssetMappingService>(
            _balancingAssetMappingServiceRef);
        Toolbox::AddTool(Owned(service));
        co_return "";
    } catch (const std::exception& error) {
        co_return error.what();
    }
}

}  // namespace VEK::Pelora::Balancing

/*
 * Loads an object by guid for the balancing assets, and checks that an asset which can be found by
 * its id has a row of its record class.
 */
#include "content/api/ABalancingAsset.h"

#include <algorithm>

#include "app/api/Log.h"
#include "content/api/BalancingDataContainer.h"

namespace VEK::Pelora::Balancing {

// The parameters are taken by value because a coroutine may resume after the caller's own
// variables are gone.
Task<Ref<Object>> BalancingAssetUtils::GetObjectAsync(Ref<IAssetsLoader> assetsLoader, std::string guidReference,
                                                      WantedType wanted, Ref<Object> context) {
    // An empty reference means that there is none, so it gives null without a log entry; a failed
    // load also gives null, but logs first.
    if (guidReference.empty()) co_return nullptr;
    try {
        co_return co_await assetsLoader->LoadObjectByGuidAsync(guidReference, wanted, LoadMode::Async);
    } catch (const std::exception& error) {
        Log::Error<IBalancingAsset>("Could not load asset " + guidReference + " " + error.what(), context.Get());
    }
    co_return nullptr;
}

void ABalancingAsset::Describe(Type<ABalancingAsset>& type) {
    type.Field("_id", &ABalancingAsset::_id)
        .Property("Id", &ABalancingAsset::Id)
        .Check(&ABalancingAsset::CheckRowExists);
}

void ABalancingAsset::CheckRowExists(ContentCheck& check) const {
    // One that is written in place, as the value of a field, is found by no id and may stand for none.
    const auto isFoundById = [this](const Ref<ABalancingAsset>& asset) {
        // typeid of a reference gives the object's dynamic type, so a sticker with id 5 is not
        // mistaken for a resource with id 5.
        const ABalancingAsset& other = *asset;
        return typeid(other) == typeid(*this) && other.Id() == _id;
    };
    if (std::ranges::none_of(check.All<ABalancingAsset>(), isFoundById)) return;
    RequireRow(check, RecordClass(), _id, "give this the id of one of its rows, or remove it");
}

}  // namespace VEK::Pelora::Balancing

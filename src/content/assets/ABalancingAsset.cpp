#include "content/api/ABalancingAsset.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/api/Log.h"
#include "content/api/BalancingDataContainer.h"
#include "engine/core/Origins.h"

namespace VEK::Pelora::Balancing {

Task<Ref<Object>> BalancingAssetUtils::GetObjectAsync(Ref<IAssetsLoader> assetsLoader, std::string guidReference,
                                                      WantedType wanted, Ref<Object> context) {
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
        const ABalancingAsset& other = *asset;
        return typeid(other) == typeid(*this) && other.Id() == _id;
    };
    if (std::ranges::none_of(check.All<ABalancingAsset>(), isFoundById)) return;
    for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
        const Ref<IBalancingIdList> table = tables->FindTable(RecordClass());
        if (!table || std::ranges::any_of(table->AllBalancingElements(),
                                          [this](const Ref<IBalancingId>& row) { return row->Id() == _id; })) {
            continue;
        }
        const std::string fault =
            fmt::format("the table {0} has no row with the id {1}; give this the id of one of its rows, or remove it",
                        table.As<DataAsset>()->Name(), _id);
        const Origin at = OriginOf(_id);
        if (!at.file) check.Fail(fault);
        at.Fail(fault);
    }
}

}  // namespace VEK::Pelora::Balancing

/*
 * Fills one cost row with a resource's name, icon, amounts and status. Since rows are pooled, one
 * object can be set up again while an earlier set-up is still loading, so each set-up takes a
 * ticket and stops once a newer one has begun.
 */
#include "farming/buildings/dialogs/BuildingCost.h"

#include <fmt/core.h>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farming/api/IInventoryService.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void BuildingCost::Describe(Type<BuildingCost>& type) {
    type.Field("_statusIcon", &BuildingCost::_statusIcon)
        .Field("_costIcon", &BuildingCost::_costIcon)
        .Field("_titleText", &BuildingCost::_titleText)
        .Field("_costText", &BuildingCost::_costText)
        .Field("_statusSuccess", &BuildingCost::_statusSuccess)
        .Field("_statusFail", &BuildingCost::_statusFail);
}

Task<> BuildingCost::InitAsync(resourceAmountType cost) {
    const RunTicket use = _uses.Begin();
    // The panel does not await this task, so an exception has to be handled here.
    try {
        const auto loader = Toolbox::Get<IAssetsLoader>();
        const auto resource =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
                cost.resourceId);
        const auto nameKey = co_await resource->GetNameLocaKeyAsync(loader);
        // The ticket is checked again after the loads, before anything is written, or a slow
        // earlier resource could overwrite the present one.
        if (!_uses.IsCurrent(use)) co_return;
        _titleText->SetText(Toolbox::Get<ILocalizationService>()->Text(nameKey));

        const auto icon = co_await resource->GetIconAsync(loader);
        if (!_uses.IsCurrent(use)) co_return;
        _costIcon->SetSprite(icon);
        // Read after the last await, so the amount is the one held when the text is written.
        const std::int64_t owned = Toolbox::Get<IInventoryService>()->GetItemAmount(cost.resourceId);
        _costText->SetText(fmt::format("{0}/{1}", owned, cost.amount));
        // Owning exactly the cost is enough: 50/50 shows success, 49/50 shows failure.
        _statusIcon->SetSprite(owned < cost.amount ? _statusFail : _statusSuccess);
    } catch (...) {
        Log::Exception<BuildingCost>();
    }
}

}  // namespace VEK::Pelora

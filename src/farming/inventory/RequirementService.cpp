/*
 * Judges whether a sticker, a player level and a set of costs are satisfied, and turns a failure
 * into text for the player. AreRequirementsMet gives a quick yes or no, while
 * GetRequirementDetails records what is missing. That result is then passed to
 * GetExpectedFloatingTextAsync, which loads the names and localized patterns it needs.
 */
#include "farming/inventory/RequirementService.h"
#include <algorithm>
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "content/api/StickerBalancingAsset.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IResourceSortingService.h"
#include "farming/api/IStickerService.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

namespace {

using enum RequirementResult::Status;

RequirementResult::Status StickerStatus(const requirementsType& requirements) {
    // The specified flag decides, not the id's value, so a requirement that was not set never
    // blocks.
    if (!requirements.stickerIdSpecified) return NotRequired;
    return Toolbox::Get<IStickerService>()->HasSticker(requirements.stickerId) ? RequirementMet : RequirementNotMet;
}

RequirementResult::Status LevelStatus(const requirementsType& requirements) {
    if (!requirements.playerLevelSpecified) return NotRequired;
    // Reaching the level exactly is enough: level 10 meets a requirement of 10.
    return Toolbox::Get<IPlayerService>()->Level() >= requirements.playerLevel ? RequirementMet : RequirementNotMet;
}

// Goes from the id to its asset, from there to the name's key, and then to the localized text.
template <class TAsset>
Task<std::string> NameOfAsync(int id) {
    const auto asset = co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<TAsset>(id);
    const auto key = co_await asset->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
    co_return Toolbox::Get<ILocalizationService>()->Text(key);
}

// The GUID and arguments are taken by value, so the coroutine owns them while the key loads.
Task<std::string> TextAsync(std::string keyGuid, FormatArguments arguments) {
    const auto key = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LocalizationKey>(keyGuid);
    co_return Toolbox::Get<ILocalizationService>()->Text(key, arguments);
}

}  // namespace

void RequirementService::Describe(Type<RequirementService>& type) {
    type.Field("_missingStickerLocaKeyRef", &RequirementService::_missingStickerLocaKeyRef)
        .Field("_missingResourceLocaKeyRef", &RequirementService::_missingResourceLocaKeyRef)
        .Field("_missingLevelLocaKeyRef", &RequirementService::_missingLevelLocaKeyRef);
}

bool RequirementService::AreRequirementsMet(const RequirementsQuery& query) const {
    // Compared with RequirementNotMet rather than RequirementMet, so that NotRequired passes. The
    // first failure ends the evaluation.
    return StickerStatus(query.RequirementsType) != RequirementNotMet &&
           LevelStatus(query.RequirementsType) != RequirementNotMet &&
           (query.Costs.empty() || Toolbox::Get<IInventoryService>()->CouldSpendItems(query.Costs));
}

RequirementResult RequirementService::GetRequirementDetails(const RequirementsQuery& query) const {
    const requirementsType& requirements = query.RequirementsType;
    // Both states are worked out even if the first fails, since the result reports every kind of
    // requirement.
    RequirementResult result{.Sticker = StickerStatus(requirements), .Level = LevelStatus(requirements)};
    if (result.Sticker == RequirementNotMet) result.StickerIdMissing = requirements.stickerId;
    if (result.Level == RequirementNotMet) result.LevelThatWasRequired = requirements.playerLevel;
    // Without costs, Resources and ResourcesMissing keep their defaults.
    if (!query.Costs.empty()) {
        result.Resources = Toolbox::Get<IInventoryService>()->CouldSpendItems(query.Costs, result.ResourcesMissing)
                               ? RequirementMet
                               : RequirementNotMet;
        // The inventory reports shortages in the order of the costs; sorting brings them into
        // display order, which the floating text then follows.
        std::ranges::sort(result.ResourcesMissing,
                          InventoryItemDifferenceComparator(Toolbox::Get<IResourceSortingService>()));
    }
    return result;
}

// Only one kind of failure is told, in the order sticker, resources, level. With both a sticker
// and a level missing, the text names the sticker. The result is taken by value so that it
// outlives the awaits.
Task<std::string> RequirementService::GetExpectedFloatingTextAsync(RequirementResult resultFromQuery) {
    if (resultFromQuery.Sticker == RequirementNotMet) {
        const std::string name = co_await NameOfAsync<StickerBalancingAsset>(resultFromQuery.StickerIdMissing);
        co_return co_await TextAsync(_missingStickerLocaKeyRef, {name});
    }
    if (resultFromQuery.Resources == RequirementNotMet) {
        // One line for each missing resource, in display order: naming only the first left players short of the rest.
        std::string lines;
        for (const InventoryItemDifference& missing : resultFromQuery.ResourcesMissing) {
            const std::string name = co_await NameOfAsync<ResourceBalancingAsset>(missing.ItemId);
            const std::string amount =
                Toolbox::Get<ILocalizationService>()->Number(static_cast<double>(missing.Difference), 0);
            // The break goes before every line but the first, so three missing resources give two
            // breaks and none at the end.
            if (!lines.empty()) lines += '\n';
            lines += co_await TextAsync(_missingResourceLocaKeyRef, {amount, name});
        }
        co_return lines;
    }
    if (resultFromQuery.Level == RequirementNotMet) {
        co_return co_await TextAsync(_missingLevelLocaKeyRef, {resultFromQuery.LevelThatWasRequired});
    }
    // Reached when none of the three is unmet; the caller gets an empty text.
    co_return "";
}

}  // namespace VEK::Pelora

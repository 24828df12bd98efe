/*
 * Lets the player leaf through a building's features and pick one to upgrade. Setup first turns
 * the features into pages holding the current and the next level, then shows the first page and
 * waits for the answer. Turning a page starts a new display within the same offer, and the page
 * shown decides which feature id is returned. A feature at its highest level still gets a page,
 * but without a price or an upgrade button.
 */
#include "farming/buildings/dialogs/BuildingUpgradeDialog.h"

#include <fmt/core.h>
#include <algorithm>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/BalancingRecords.h"
#include "content/api/BuildingFeatureBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void BuildingUpgradeDialog::Describe(Type<BuildingUpgradeDialog>& type) {
    type.Base<ABuildingOfferPanel>()
        .Field("_featureTitle", &BuildingUpgradeDialog::_featureTitle)
        .Field("_currentLevelTitleKey", &BuildingUpgradeDialog::_currentLevelTitleKey)
        .Field("_currentLevelTitle", &BuildingUpgradeDialog::_currentLevelTitle)
        .Field("_currentEffectValues", &BuildingUpgradeDialog::_currentEffectValues)
        .Field("_nextLevelTitleKey", &BuildingUpgradeDialog::_nextLevelTitleKey)
        .Field("_nextEffectGroup", &BuildingUpgradeDialog::_nextEffectGroup)
        .Field("_nextLevelTitle", &BuildingUpgradeDialog::_nextLevelTitle)
        .Field("_nextEffectValues", &BuildingUpgradeDialog::_nextEffectValues)
        .Field("_neededGroup", &BuildingUpgradeDialog::_neededGroup)
        .Field("_previousButtonGroup", &BuildingUpgradeDialog::_previousButtonGroup)
        .Field("_nextButtonGroup", &BuildingUpgradeDialog::_nextButtonGroup)
        .Field("_previousButton", &BuildingUpgradeDialog::_previousButton)
        .Field("_nextButton", &BuildingUpgradeDialog::_nextButton);
}

void BuildingUpgradeDialog::OnCreated() {
    // The base class connects the upgrade, requirement and close buttons; without this call the
    // offer could not be answered.
    ABuildingOfferPanel::OnCreated();
    _previousButton->clicked.Add({this, &BuildingUpgradeDialog::OnPreviousButtonClicked});
    _nextButton->clicked.Add({this, &BuildingUpgradeDialog::OnNextButtonClicked});
}

Task<int> BuildingUpgradeDialog::Setup(BuildingUpgradeDialogProperties properties) {
    const RunTicket offer = BeginOffer();
    // Pages of the last building must not be turned while the new ones load; TurnPage ignores
    // clicks on an empty list.
    _featureDisplays.clear();
    auto pages = co_await MakePagesAsync(std::move(properties));
    // The offer may have been closed or replaced during loading. Going on would add listeners for
    // a dead offer and overwrite the pages of a newer one.
    if (!IsOpen(offer)) co_return 0;

    _featureDisplays = std::move(pages);
    AddListeners();
    DisplayFeatureIndex(0);
    const bool doesWantToUpgrade = co_await DoesWantToUpgradeAsync(offer);
    co_return doesWantToUpgrade ? _featureDisplays.at(_currentIndexShown).BuildingFeature.BalancingId : 0;
}

// Takes the properties by value, so the feature list stays alive across the awaits in the loop.
auto BuildingUpgradeDialog::MakePagesAsync(BuildingUpgradeDialogProperties properties)
    -> Task<std::vector<BuildingFeatureDisplay>> {
    std::vector<BuildingFeatureDisplay> pages;
    for (const BuildingFeature& feature : properties.BuildingFeatures) {
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<BuildingFeatureBalancingAsset>(
                feature.BalancingId);
        const auto& levels =
            Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<buildingFeatureType>(feature.BalancingId)->level;
        // Levels count from 1 but the list from 0. With three levels, level 1 uses entries 0 and 1
        // for current and next, level 3 uses entry 2 and has no next, and levels 0 and 4 throw.
        // The test precedes the display filter, so a hidden feature with a bad level throws as
        // well.
        if (feature.Level < 1 || feature.Level > std::ssize(levels)) {
            throw std::out_of_range(fmt::format("Feature {} has no level {}", feature.BalancingId, feature.Level));
        }
        if (!asset->ShouldDisplayInFeaturePanel()) continue;
        pages.push_back({feature, asset, levels[feature.Level - 1], std::nullopt});
        if (feature.Level < std::ssize(levels)) pages.back().BuildingNextLevel = levels[feature.Level];
    }
    // From here on there is at least one page, which the call for index 0 in Setup relies on.
    if (pages.empty())
        throw std::runtime_error(fmt::format("No features to display on building {0}", properties.BuildingId));
    co_return pages;
}

Task<> BuildingUpgradeDialog::DisplayFeatureIndex(int i) {
    try {
        const RunTicket display = BeginDisplay();
        _currentIndexShown = i;
        _previousButtonGroup->SetActive(i > 0);
        _nextButtonGroup->SetActive(i < LastIndex());

        // A copy, because a new offer can clear _featureDisplays while the keys are loading.
        const BuildingFeatureDisplay page = _featureDisplays.at(i);
        const auto loader = Toolbox::Get<IAssetsLoader>();
        const auto nameKey = co_await page.BuildingFeatureBalancingAsset->GetNameLocaKeyAsync(loader);
        const auto effectKey = co_await page.BuildingFeatureBalancingAsset->GetDescriptionLocaKeyAsync(loader);
        if (!IsLatest(display)) co_return;

        _featureTitle->SetText(Toolbox::Get<ILocalizationService>()->Text(nameKey));
        DisplayLevels(page, effectKey);
        // Without a next level the price is skipped, and the panel stays as empty as BeginDisplay
        // left it.
        if (const auto& next = page.BuildingNextLevel)
            co_await DisplayPriceAsync({next->requirements, next->cost}, display);
    } catch (...) {
        Log::Exception<BuildingUpgradeDialog>(std::current_exception(), this);
    }
}

// Current and next effect share one text key and differ only in the value inserted. The groups are
// set on every page, since the previous page may have hidden them.
void BuildingUpgradeDialog::DisplayLevels(const BuildingFeatureDisplay& page, const Ref<LocalizationKey>& effectKey) {
    _nextEffectGroup->SetActive(page.HasNextLevel());
    _neededGroup->SetActive(page.HasNextLevel());
    _upgradeButton->GetSceneObject()->SetActive(page.HasNextLevel());

    const auto texts = Toolbox::Get<ILocalizationService>();
    _currentEffectValues->SetText(texts->Text(effectKey, FormatArguments{page.BuildingCurrentLevel.property.value}));
    _currentLevelTitle->SetText(texts->Text(_currentLevelTitleKey, FormatArguments{page.BuildingCurrentLevel.level}));
    if (const auto& next = page.BuildingNextLevel) {
        _nextEffectValues->SetText(texts->Text(effectKey, FormatArguments{next->property.value}));
        _nextLevelTitle->SetText(texts->Text(_nextLevelTitleKey, FormatArguments{next->level}));
    } else {
        // DisplayPriceAsync normally sets this button, but it does not run for the highest level,
        // so the button of the page before would remain.
        _requirementButton->GetSceneObject()->SetActive(false);
    }
}

// A step past either end is clamped: -1 on page 0 shows page 0 again. The empty case is excluded
// first because std::clamp needs a lower bound that is not above the upper.
void BuildingUpgradeDialog::TurnPage(int step) {
    if (!_featureDisplays.empty()) DisplayFeatureIndex(std::clamp(_currentIndexShown + step, 0, LastIndex()));
}

}  // namespace VEK::Pelora

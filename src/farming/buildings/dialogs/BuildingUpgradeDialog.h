#pragma once

#include <optional>

#include "content/api/BuildingFeatureBalancingAsset.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/buildings/dialogs/ABuildingOfferPanel.h"

namespace VEK::Pelora {

struct BuildingUpgradeDialogProperties {
    std::vector<BuildingFeature> BuildingFeatures;
    int BuildingId = 0;
};

/// A page for each feature of a building: what it does now, what it would do a level higher, and the price of that.
class BuildingUpgradeDialog : public ABuildingOfferPanel {
public:
    static void Describe(Type<BuildingUpgradeDialog>& type);

    /// The balancing id of the feature that the player confirms, 0 when they decline. Fails when no page can be made.
    Task<int> Setup(BuildingUpgradeDialogProperties properties);
    void Close() { Dispose(); }

private:
    struct BuildingFeatureDisplay {
        bool HasNextLevel() const { return BuildingNextLevel.has_value(); }

        Pelora::BuildingFeature BuildingFeature;
        Ref<Balancing::BuildingFeatureBalancingAsset> BuildingFeatureBalancingAsset;
        buildingFeatureLevelType BuildingCurrentLevel;
        std::optional<buildingFeatureLevelType> BuildingNextLevel;
    };

    void OnCreated() override;

    static Task<std::vector<BuildingFeatureDisplay>> MakePagesAsync(BuildingUpgradeDialogProperties properties);
    void DisplayAgain() override { DisplayFeatureIndex(_currentIndexShown); }
    Task<> DisplayFeatureIndex(int i);
    void DisplayLevels(const BuildingFeatureDisplay& page, const Ref<LocalizationKey>& effectKey);

    int LastIndex() const { return static_cast<int>(_featureDisplays.size()) - 1; }
    void OnPreviousButtonClicked() { TurnPage(-1); }
    void OnNextButtonClicked() { TurnPage(1); }
    void TurnPage(int step);

    Ref<Label> _featureTitle;
    Ref<LocalizationKey> _currentLevelTitleKey;
    Ref<Label> _currentLevelTitle;
    Ref<Label> _currentEffectValues;
    Ref<LocalizationKey> _nextLevelTitleKey;
    Ref<SceneObject> _nextEffectGroup;
    Ref<Label> _nextLevelTitle;
    Ref<Label> _nextEffectValues;
    Ref<SceneObject> _neededGroup;
    Ref<SceneObject> _previousButtonGroup;
    Ref<SceneObject> _nextButtonGroup;
    Ref<Button> _previousButton;
    Ref<Button> _nextButton;

    std::vector<BuildingFeatureDisplay> _featureDisplays;
    int _currentIndexShown = 0;
};

}  // namespace VEK::Pelora

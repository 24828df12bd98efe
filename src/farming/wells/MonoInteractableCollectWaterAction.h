#pragma once

#include "farming/buildings/BuildingActions.h"
#include "presentation/api/LocalizationKey.h"
#include "world/api/AnimationEvents.h"

namespace VEK::Pelora {

/// Draws the water that a well holds.
class MonoInteractableCollectWaterAction : public AMonoInteractableBuildingAction {
public:
    static void Describe(Type<MonoInteractableCollectWaterAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override;

private:
    /// What the well holds now; none unless it is selected and unlocked.
    std::optional<int> FindWaterInWell(FindSelectionMode mode) const;
    bool HasRoomForWater() const;
    void ShowHint(const Ref<LocalizationKey>& key) const;

    Task<> CollectWater();
    Task<> RunNetworkAndPelletsAsync(int buildingId, float animationLength);

    int _waterResourceId = 0;
    Ref<LocalizationKey> _inventoryFullLocaKey;
    Ref<LocalizationKey> _wellEmptyLocaKey;
    Vector3 _floatingTextOffset{0, 3, 0};
    std::string _collectAnimation;
    std::vector<AnimationEventAudio> _animationEventAudioList;
};

}  // namespace VEK::Pelora

#pragma once

#include <vector>

#include "app/api/Pelora.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "farming/api/InventoryItem.h"
#include "presentation/api/AudioAssetReference.h"
#include "world/api/LevelDifference.h"

namespace Engine {
class SceneObject;
}

namespace VEK::Pelora {

struct SingleRewardPelletProperties {
    Ref<Pelora::AudioAssetReference> AudioAssetReference;
};

struct RewardPelletSpawnInformation {
    /// Empty when no XP pellet was spawned.
    Ref<SceneObject> XpPelletTransform;
};

/// The flying icons that show what an action earned: one for each difference, whatever its sign. The tasks complete
/// when the last pellet has started. Overrides count only when there is exactly one for each difference.
class IRewardPelletService : public Interface {
public:
    using Differences = std::vector<InventoryItemDifference>;
    using Overrides = std::vector<SingleRewardPelletProperties>;

    virtual Task<RewardPelletSpawnInformation> SpawnItemDifferencesAsync(Differences inventoryItemDifferences,
                                                                         Vector3 spawnPosition,
                                                                         Overrides overrideProperties = {}) = 0;
    /// The same in the background; a failure is logged.
    virtual void SpawnItemDifferences(Differences inventoryItemDifferences, Vector3 spawnPosition,
                                      Overrides overrideProperties = {}) = 0;
    virtual Task<RewardPelletSpawnInformation> SpawnXpPelletAsync(LevelDifference levelDifference,
                                                                  Vector3 spawnPosition) = 0;
    /// Items and, with a gain, XP as one group.
    virtual Task<RewardPelletSpawnInformation> SpawnDifferencesAsync(
        Vector3 spawnPosition, Differences inventoryItemDifferences, LevelDifference levelDifference,
        Overrides overridePropertiesForItemDifferences = {}) = 0;
};

}  // namespace VEK::Pelora

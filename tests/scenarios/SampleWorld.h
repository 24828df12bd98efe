#pragma once

#include "farming/api/IInventoryService.h"
#include "support/game/GameTest.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

// The ids of sample/tables: scenes, resources and stickers.
constexpr int kVillage = 1, kForest = 2, kLakeside = 3;
constexpr int kCoin = 1, kWood = 2, kStone = 3, kWater = 4, kCarrotSeeds = 5, kCarrot = 6, kPumpkinSeeds = 7;
constexpr int kHoney = 11, kSilverBell = 12;
constexpr int kLakePass = 2, kBrassKey = 5;

/// By the client's inventory.
inline std::int64_t Owns(int resourceId) {
    return Toolbox::Get<IInventoryService>()->GetItemAmount(resourceId);
}

/// As an exit does it, without the walk there.
inline void TravelTo(Testing::GameTest& game, const SceneProperties& scene) {
    game.Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
    game.Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync(scene));
    game.WaitForScene(scene.SceneId);
}

}  // namespace VEK::Pelora

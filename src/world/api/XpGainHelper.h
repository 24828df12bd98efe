#pragma once

#include <optional>

#include "app/api/Pelora.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "world/api/LevelDifference.h"

namespace VEK::Pelora {

/// Shows what `IPlayerService::HandleLevel` returned: the XP pellet, the HUD's bar, and a choice of reward for each
/// level-up that is due. It is a value: `co_await XpGainHelper{position}.DisplayFullXpGainAsync(difference)`.
struct XpGainHelper {
    /// In seconds.
    static constexpr float kAnimationTime = 1;

    /// Ends at once unless a level-up is pending; then it ends when every choice has been made and applied, or fails
    /// with the first that could not be.
    Task<> DisplayFullXpGainAsync(LevelDifference difference) const;
    /// The same in the background; a failure is logged.
    void DisplayAndForgetFullXpGain(LevelDifference difference) const;
    /// One pass in the background, so at most one level-up; a failure is logged.
    void DisplayFullXpGainIgnoringErrors(LevelDifference difference) const;

    /// Where pellets start. Without one, each pass takes the player's position.
    std::optional<Vector3> SpawnPosition;
};

}  // namespace VEK::Pelora

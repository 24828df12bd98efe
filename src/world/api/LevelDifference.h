#pragma once

#include <algorithm>
#include <cstdint>

namespace VEK::Pelora {

/// What an answer did to the player's level, for the XP display. All XP are totals but the gain.
struct LevelDifference {
    static constexpr std::int64_t kInfiniteXp = -1;

    /// The one of the higher level as it is; on the same level, both together.
    LevelDifference Merge(const LevelDifference& other) const {
        if (other.CurrentLevel != CurrentLevel) return other.CurrentLevel > CurrentLevel ? other : *this;
        LevelDifference merged = *this;
        merged.LevelCurrentXp = std::max(LevelCurrentXp, other.LevelCurrentXp);
        merged.XpGain += other.XpGain;
        merged.IsLevelUpPending |= other.IsLevelUpPending;
        return merged;
    }

    bool operator==(const LevelDifference&) const = default;

    int CurrentLevel = 0;
    std::int64_t LevelMinXp = 0;
    /// `kInfiniteXp` at the last level.
    std::int64_t LevelMaxXp = 0;
    std::int64_t LevelCurrentXp = 0;
    std::int64_t XpGain = 0;
    /// A level-up reward waits to be chosen.
    bool IsLevelUpPending = false;
};

}  // namespace VEK::Pelora

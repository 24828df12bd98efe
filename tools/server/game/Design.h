#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Origins.h"
#include "server/game/Player.h"
#include "server/game/Refusal.h"
#include "server/game/ServerRules.h"

namespace VEK::Pelora::LocalServer {

/// The rows of one table, and the status that refuses an id which it lacks.
template <class T, StatusCode kUnknownId>
class Table {
public:
    Table(IBalancingService& tables) {
        for (const Engine::Owned<T>& row : tables.GetBalancingDataOfType<T>()) {
            if (const T* first = Find(row->id)) RefuseIdTwice(*first, *row);
            _rows.emplace_back(*row);
        }
    }

    const T* Find(int id) const {
        const auto row = std::ranges::find_if(_rows, [id](const T& each) { return each.id == id; });
        return row == _rows.end() ? nullptr : &row->get();
    }

    const T& Get(int id) const {
        const T* row = Find(id);
        RefuseUnless(row != nullptr, kUnknownId);
        return *row;
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<std::reference_wrapper<const T>> _rows;
};

/// A view of the rules and their tables, which must outlive it.
struct Design {
    explicit Design(const ServerRules& rules) : rules(rules) {}

    Seconds DayLength() const;
    const daytimeType& DaytimeAt(Seconds timeOfDay) const;
    /// The first of its tasks in table order; null when it has none.
    const questTaskType* FirstTaskOf(const questType& quest) const;
    /// The quests that must be finished before this one opens: those it requires, those of the chapter that its
    /// chapter requires, and theirs in turn.
    std::set<int> QuestsBefore(const questType& quest) const;

    const ServerRules& rules;
    IBalancingService& tables = *rules.balancing;
    const int stickersShownAtLevelUp = tables.Constants()->levelUpShownStickerAmount;

    const Table<buildingType, StatusCode::InvalidBuildingId> buildings{tables};
    const Table<buildingFeatureType, StatusCode::InvalidFeatureId> features{tables};
    const Table<chapterType, StatusCode::InvalidChapterId> chapters{tables};
    const Table<characterType, StatusCode::InvalidIds> characters{tables};
    const Table<daytimeType, StatusCode::InvalidIds> daytimes{tables};
    const Table<fieldRecipeType, StatusCode::InvalidRecipeId> recipes{tables};
    const Table<fieldSpotType, StatusCode::InvalidFieldSpotId> fieldSpots{tables};
    const Table<gatherGroupType, StatusCode::InvalidGroupId> gatherGroups{tables};
    const Table<merchantType, StatusCode::InvalidMerchantId> merchants{tables};
    const Table<playerLevelType, StatusCode::InvalidLevel> levels{tables};
    const Table<questType, StatusCode::InvalidQuestId> quests{tables};
    const Table<questTaskType, StatusCode::InvalidQuestTaskId> tasks{tables};
    const Table<resourceType, StatusCode::InvalidIds> resources{tables};
    const Table<sceneType, StatusCode::InvalidSceneId> scenes{tables};
    const Table<stickerType, StatusCode::InvalidStickerId> stickers{tables};
    const Table<treasureType, StatusCode::InvalidTreasureId> treasures{tables};
};

/// Throws a `ContentError` that names each record which the server could not play by (the first fault of each), at its
/// file and line where those are known.
void CheckDesign(const Design& design);

}  // namespace VEK::Pelora::LocalServer

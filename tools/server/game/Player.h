#pragma once

#include "net/schema/MessageEnums.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace VEK::Pelora::LocalServer {

/// Whole seconds. A moment counts from the Unix epoch.
using Seconds = std::int64_t;

struct Field {
    Protobuf::FieldStatusType status = Protobuf::FieldStatusType::Blocked;
    int recipeId = 0;
    Seconds ripeAt = 0;
    Seconds dryAt = 0;
    int bonus = 0;
};

struct Building {
    /// By feature id; a feature that is not listed is at level 1.
    std::map<int, int> featureLevels;
    int storedWater = 0;
    Seconds lastWaterTickAt = 0;
};

/// What was traded with one merchant on one game day, by resource id.
struct Trades {
    std::int64_t day = 0;
    std::map<int, int> bought;
    std::map<int, int> sold;
};

struct OpenQuest {
    int taskId = 0;
    /// Units gathered, harvested, sold or bought since the task became current.
    int count = 0;
};

/// All that is kept of one player. Maps are keyed by balancing id.
struct Player {
    std::int64_t id = 0;
    std::string name;
    std::int64_t xp = 0;
    int level = 1;
    /// Every player has a calendar of their own, so that each begins on a morning.
    Seconds firstDayStart = 0;

    std::map<int, std::int64_t> items;
    std::set<int> stickers;
    std::map<int, Field> fields;
    /// The unlocked ones.
    std::map<int, Building> buildings;
    /// For each gather spot, the start of the last filling that was taken from it.
    std::map<int, Seconds> emptiedSpots;
    std::set<int> lootedTreasures;
    std::map<int, Trades> trades;

    std::map<int, OpenQuest> openQuests;
    std::set<int> finishedQuests;
    /// Pushed after the latest command, and so perhaps lost with the connection.
    std::set<int> lastPushedQuests;
};

}  // namespace VEK::Pelora::LocalServer

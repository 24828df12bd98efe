#pragma once

#include "content/api/BalancingDataContainer.h"
#include "net/schema/MessageEnums.h"

namespace VEK::Pelora::LocalServer {

/// What the server needs to know beside the tables. It is content, packed with the rest; times are in seconds.
struct ServerRules : Engine::DataAsset {
    static constexpr const char* kPath = "tables/serverRules";

    struct Well {
        static void Describe(Engine::Type<Well>& type);
        /// Sets the number that a feature's property names. False when there is none of that name.
        bool Set(const std::string& name, int value);
        /// The names that `Set` takes.
        static inline const std::vector<std::string> kNumbers{"tickDuration", "waterPerTick", "maxStoredWater"};

        int buildingId = 0;
        int resourceId = 0;
        int tickDuration = 60;
        int waterPerTick = 1;
        int maxStoredWater = 1;
    };

    /// Reached when any field has come at least this far.
    struct FieldGoal {
        static void Describe(Engine::Type<FieldGoal>& type);

        int taskId = 0;
        Protobuf::FieldStatusType status{};
    };

    /// Reached when any feature of the building has at least this level.
    struct UpgradeGoal {
        static void Describe(Engine::Type<UpgradeGoal>& type);

        int taskId = 0;
        int buildingId = 0;
        int level = 2;
    };

    struct Rival {
        static void Describe(Engine::Type<Rival>& type);

        std::string name;
        int xp = 0;
    };

    static void Describe(Engine::Type<ServerRules>& type);

    Engine::Ref<BalancingDataContainer> balancing;
    std::vector<resourceAmountType> startingItems;
    std::vector<int> startingStickerIds;
    std::vector<int> startingBuildingIds;
    int startingDaytime = 0;
    std::vector<resourceAmountType> drops;
    int rewateringInterval = 60;
    std::vector<Well> wells;
    std::vector<FieldGoal> fieldGoals;
    std::vector<UpgradeGoal> upgradeGoals;
    int shortestName = 1;
    int longestName = 20;
    std::vector<std::string> blockedNames;
    std::vector<Rival> rivals;
};

}  // namespace VEK::Pelora::LocalServer

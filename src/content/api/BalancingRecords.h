/*
 * Describes the rows of the game-design tables as plain data, which other code looks up by record
 * class and id. A base supplies the id, a second layer adds a name, and each row type extends one
 * of the two. Rows refer to one another by id rather than by pointer, so following a link, such as
 * that from a field spot to its building, takes another lookup, which may find nothing. Each int
 * field has a Specified flag beside it that starts false, so a 0 that was written can be told from
 * one that was never set.
 */
#pragma once

#include "content/api/BalancingParts.h"
#include "engine/core/Ref.h"

/// The rows of the game-design tables. They are shared by all readers, and nobody changes them.
namespace VEK::Generated::Balancing {

// The id interface lets a lookup hand back a row of any class, to be cast down to the class that
// was asked for.
struct BalancingRecord : Engine::Object, Pelora::Balancing::IBalancingId {
    static void Describe(Engine::Type<BalancingRecord>& type);
    int Id() const override { return id; }

    int id = 0;
    bool idSpecified = false;
};

// Name() returns a reference to the row's own string, so the reference is good only for as long as
// the row lives.
struct NamedRecord : BalancingRecord, Pelora::Balancing::IBalancingName {
    static void Describe(Engine::Type<NamedRecord>& type);
    const std::string& Name() const override { return name; }

    std::string name;
};

struct resourceType : NamedRecord {
    static void Describe(Engine::Type<resourceType>& type);

    int stackSize = 0;
    bool stackSizeSpecified = false;
    resourceAmountFactorType goldValue;
};

struct buildingType : NamedRecord {
    static void Describe(Engine::Type<buildingType>& type);

    int sceneId = 0;
    bool sceneIdSpecified = false;
    requirementsType requirements;
    std::vector<resourceAmountType> cost;
};

struct buildingFeatureType : NamedRecord {
    static void Describe(Engine::Type<buildingFeatureType>& type);

    int buildingId = 0;
    bool buildingIdSpecified = false;
    // Level n is therefore at index n - 1: level 3 is level[2]. Level 0 has no element, so check
    // that n lies between 1 and level.size() before indexing.
    std::vector<buildingFeatureLevelType> level;  ///< element i describes level i + 1
};

// Has an id but no name, unlike the other rows, so code that needs IBalancingName cannot use it.
struct chapterType : BalancingRecord {
    static void Describe(Engine::Type<chapterType>& type);

    requirementsType requirements;
};

// Adds no fields, yet must stay a class of its own: lookups go by typeid, which is what keeps
// characters apart from other named rows.
struct characterType : NamedRecord {};

struct daytimeType : NamedRecord {
    static void Describe(Engine::Type<daytimeType>& type);

    int duration = 0;
    bool durationSpecified = false;
    int speedDuration = 0;
    bool speedDurationSpecified = false;
};

struct fieldRecipeType : NamedRecord {
    static void Describe(Engine::Type<fieldRecipeType>& type);

    int growthTime = 0;  ///< seconds
    bool growthTimeSpecified = false;
    int xpReward = 0;
    bool xpRewardSpecified = false;
    requirementsType requirements;
    // The five amounts are held by value, so each exists in every recipe. One that content leaves
    // out is a default-built amount, not a missing one.
    resourceAmountType inputResource;
    resourceAmountType outputResource;
    resourceAmountType startWatering;
    resourceAmountType dailyWatering;
    resourceAmountType dailyBoost;
};

struct fieldSpotType : NamedRecord {
    static void Describe(Engine::Type<fieldSpotType>& type);

    int sceneId = 0;
    bool sceneIdSpecified = false;
    int buildingId = 0;
    bool buildingIdSpecified = false;
    requirementsType requirements;
};

struct gatherGroupType : NamedRecord {
    static void Describe(Engine::Type<gatherGroupType>& type);

    int sceneId = 0;
    bool sceneIdSpecified = false;
    // Kept as text and without a Specified flag, so an empty string and one that was never written
    // look the same.
    std::string hideOnDaytimeIds;
    int availableSpots = 0;
    bool availableSpotsSpecified = false;
    int maxFilledSpots = 0;
    bool maxFilledSpotsSpecified = false;
    int iDailyRespawnMin = 0;
    bool iDailyRespawnMinSpecified = false;
    int iDailyRespawnMax = 0;
    bool iDailyRespawnMaxSpecified = false;
    int spawnResetTime = 0;
    bool spawnResetTimeSpecified = false;
    requirementsType requirements;
    std::vector<gatherItemType> gatherItem;
};

struct merchantType : NamedRecord {
    static void Describe(Engine::Type<merchantType>& type);

    std::vector<itemTradeType> stockItem;
    std::vector<itemTradeType> acceptedItem;
};

/// Its id is the level.
struct playerLevelType : NamedRecord {
    static void Describe(Engine::Type<playerLevelType>& type);

    int level = 0;
    bool levelSpecified = false;
    // Not the step from the level before: with totals of 100 and 250 on two successive rows, the
    // first of those levels spans 150 points.
    int requiredXp = 0;  ///< the total at which the level begins
    bool requiredXpSpecified = false;
    std::vector<resourceAmountType> levelUpChoice;
};

struct questType : NamedRecord {
    static void Describe(Engine::Type<questType>& type);

    int xpReward = 0;
    bool xpRewardSpecified = false;
    // The link runs from quest to chapter only. The chapter row lists no quests, so finding them
    // in the tables means going through the quest rows.
    int chapterId = 0;
    bool chapterIdSpecified = false;
    requirementsType requirements;
    std::vector<resourceAmountType> reward;
    std::vector<stickerIdType> stickerReward;
};

struct questTaskType : NamedRecord {
    static void Describe(Engine::Type<questTaskType>& type);

    int questId = 0;
    bool questIdSpecified = false;
    // Chains the tasks one after another. As 0 ends the chain, a task with id 0 could never be
    // named as a successor.
    int nextTaskId = 0;  ///< 0: none
    bool nextTaskIdSpecified = false;
    // A row carries a slot for every kind of task, side by side, so its kind shows only in which
    // slot has been filled.
    taskTalkToNpcType taskTalkToNpc;
    taskGiveResourceToNpcType taskGiveResourceToNpc;
    resourceAmountType taskBuyResource;
    resourceAmountType taskSellResource;
    resourceAmountType taskGatherResource;
    resourceAmountType taskHarvestResource;
    resourceAmountType taskHaveResource;
    taskUnlockBuildingType taskUnlockBuilding;
    std::vector<taskFulfillQuestsType> taskFulfillQuests;
};

struct sceneType : NamedRecord {
    static void Describe(Engine::Type<sceneType>& type);

    requirementsType requirements;
};

struct stickerType : NamedRecord {
    static void Describe(Engine::Type<stickerType>& type);

    int weight = 0;
    bool weightSpecified = false;
    int recommendedLevel = 0;
    bool recommendedLevelSpecified = false;
    int weightGrowthPerLevel = 0;
    bool weightGrowthPerLevelSpecified = false;
    requirementsType requirements;
};

struct treasureType : NamedRecord {
    static void Describe(Engine::Type<treasureType>& type);

    int sceneId = 0;
    bool sceneIdSpecified = false;
    int xpReward = 0;
    bool xpRewardSpecified = false;
    requirementsType requirements;
    std::vector<resourceAmountType> reward;
};

}  // namespace VEK::Generated::Balancing

namespace VEK::Pelora {
using namespace Generated::Balancing;
}

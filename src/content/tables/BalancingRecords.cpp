/*
 * Describes the balancing records, which are the rows of the tables. They build on each other:
 * BalancingRecord brings the id, NamedRecord adds the name, and each concrete record takes one of
 * the two as its base before listing its own fields. A change to a base therefore reaches all
 * records above it. Bounds concern single numbers; relations between fields or to rows of other
 * tables are not checked here.
 */
#include "content/api/BalancingRecords.h"

#include "engine/core/Type.h"

namespace VEK::Generated::Balancing {

using Engine::AtLeast;
using Engine::Type;

// Ids start at 1, so a 0 in content is refused. The rule holds for all records below, since each
// has this type as a direct or indirect base.
void BalancingRecord::Describe(Type<BalancingRecord>& type) {
    type.Field("id", &BalancingRecord::id, &BalancingRecord::idSpecified, AtLeast(1));
}

// Base brings in the id with its bound; without that call, records built on this one would have no
// id field.
void NamedRecord::Describe(Type<NamedRecord>& type) {
    type.Base<BalancingRecord>().Field("name", &NamedRecord::name);
}

// A stack size of 0 is refused and 1 is the smallest allowed. goldValue is registered without a
// Specified member or a bound.
void resourceType::Describe(Type<resourceType>& type) {
    using T = resourceType;
    type.Base<NamedRecord>()
        .Field("stackSize", &T::stackSize, &T::stackSizeSpecified, AtLeast(1))
        .Field("goldValue", &T::goldValue);
}

// The sceneId is read as a plain number; whether a scene with that id exists is not settled here.
void buildingType::Describe(Type<buildingType>& type) {
    using T = buildingType;
    type.Base<NamedRecord>()
        .Field("sceneId", &T::sceneId, &T::sceneIdSpecified)
        .Field("requirements", &T::requirements)
        .Field("cost", &T::cost);
}

// The level field has no Specified member, in contrast to the number of the same name in
// playerLevelType.
void buildingFeatureType::Describe(Type<buildingFeatureType>& type) {
    using T = buildingFeatureType;
    type.Base<NamedRecord>().Field("buildingId", &T::buildingId, &T::buildingIdSpecified).Field("level", &T::level);
}

// Takes BalancingRecord as its base, not NamedRecord, so a chapter has an id but no name field.
void chapterType::Describe(Type<chapterType>& type) {
    using T = chapterType;
    type.Base<BalancingRecord>().Field("requirements", &T::requirements);
}

// Both durations may be 0 and are bounded separately: 10 with a speedDuration of 20 passes, as the
// two are not compared.
void daytimeType::Describe(Type<daytimeType>& type) {
    using T = daytimeType;
    type.Base<NamedRecord>()
        .Field("duration", &T::duration, &T::durationSpecified, AtLeast(0))
        .Field("speedDuration", &T::speedDuration, &T::speedDurationSpecified, AtLeast(0));
}

// Growth takes at least 1, so a recipe with a growthTime of 0 is refused, while an xpReward of 0
// is allowed.
void fieldRecipeType::Describe(Type<fieldRecipeType>& type) {
    using T = fieldRecipeType;
    type.Base<NamedRecord>()
        .Field("growthTime", &T::growthTime, &T::growthTimeSpecified, AtLeast(1))
        .Field("xpReward", &T::xpReward, &T::xpRewardSpecified, AtLeast(0))
        .Field("requirements", &T::requirements)
        .Field("inputResource", &T::inputResource)
        .Field("outputResource", &T::outputResource)
        .Field("startWatering", &T::startWatering)
        .Field("dailyWatering", &T::dailyWatering)
        .Field("dailyBoost", &T::dailyBoost);
}

// The scene and the building are given as two separate ids, and nothing here ties one to the
// other.
void fieldSpotType::Describe(Type<fieldSpotType>& type) {
    using T = fieldSpotType;
    type.Base<NamedRecord>()
        .Field("sceneId", &T::sceneId, &T::sceneIdSpecified)
        .Field("buildingId", &T::buildingId, &T::buildingIdSpecified)
        .Field("requirements", &T::requirements);
}

// Of these numbers only spawnResetTime has a lower bound. The spot counts and the two respawn
// limits are read as given, without being compared with each other.
void gatherGroupType::Describe(Type<gatherGroupType>& type) {
    using T = gatherGroupType;
    type.Base<NamedRecord>()
        .Field("sceneId", &T::sceneId, &T::sceneIdSpecified)
        .Field("hideOnDaytimeIds", &T::hideOnDaytimeIds)
        .Field("availableSpots", &T::availableSpots, &T::availableSpotsSpecified)
        .Field("maxFilledSpots", &T::maxFilledSpots, &T::maxFilledSpotsSpecified)
        .Field("iDailyRespawnMin", &T::iDailyRespawnMin, &T::iDailyRespawnMinSpecified)
        .Field("iDailyRespawnMax", &T::iDailyRespawnMax, &T::iDailyRespawnMaxSpecified)
        .Field("spawnResetTime", &T::spawnResetTime, &T::spawnResetTimeSpecified, AtLeast(0))
        .Field("requirements", &T::requirements)
        .Field("gatherItem", &T::gatherItem);
}

void merchantType::Describe(Type<merchantType>& type) {
    using T = merchantType;
    type.Base<NamedRecord>().Field("stockItem", &T::stockItem).Field("acceptedItem", &T::acceptedItem);
}

// requiredXp may be 0. That it rises from one level to the next is not checked here, as each row
// is described by itself.
void playerLevelType::Describe(Type<playerLevelType>& type) {
    using T = playerLevelType;
    type.Base<NamedRecord>()
        .Field("level", &T::level, &T::levelSpecified)  // the id is the level; this is not read
        .Field("requiredXp", &T::requiredXp, &T::requiredXpSpecified, AtLeast(0))
        .Field("levelUpChoice", &T::levelUpChoice);
}

// Resources and stickers are rewarded through two separate fields, next to the xpReward number,
// which may be 0 but not negative.
void questType::Describe(Type<questType>& type) {
    using T = questType;
    type.Base<NamedRecord>()
        .Field("xpReward", &T::xpReward, &T::xpRewardSpecified, AtLeast(0))
        .Field("chapterId", &T::chapterId, &T::chapterIdSpecified)
        .Field("requirements", &T::requirements)
        .Field("reward", &T::reward)
        .Field("stickerReward", &T::stickerReward);
}

// Each kind of task has a field of its own. Nothing here demands that exactly one of them is
// filled, so code that reads a task has to decide which one counts.
void questTaskType::Describe(Type<questTaskType>& type) {
    using T = questTaskType;
    type.Base<NamedRecord>()
        .Field("questId", &T::questId, &T::questIdSpecified)
        .Field("nextTaskId", &T::nextTaskId, &T::nextTaskIdSpecified)
        .Field("taskTalkToNpc", &T::taskTalkToNpc)
        .Field("taskGiveResourceToNpc", &T::taskGiveResourceToNpc)
        .Field("taskBuyResource", &T::taskBuyResource)
        .Field("taskSellResource", &T::taskSellResource)
        .Field("taskGatherResource", &T::taskGatherResource)
        .Field("taskHarvestResource", &T::taskHarvestResource)
        .Field("taskHaveResource", &T::taskHaveResource)
        .Field("taskUnlockBuilding", &T::taskUnlockBuilding)
        .Field("taskFulfillQuests", &T::taskFulfillQuests);
}

void sceneType::Describe(Type<sceneType>& type) {
    using T = sceneType;
    type.Base<NamedRecord>().Field("requirements", &T::requirements);
}

// The weight may not be negative, but weightGrowthPerLevel has no bound: a growth of -1 is
// accepted and describes a weight that falls with the level.
void stickerType::Describe(Type<stickerType>& type) {
    using T = stickerType;
    type.Base<NamedRecord>()
        .Field("weight", &T::weight, &T::weightSpecified, AtLeast(0))
        .Field("recommendedLevel", &T::recommendedLevel, &T::recommendedLevelSpecified, AtLeast(0))
        .Field("weightGrowthPerLevel", &T::weightGrowthPerLevel, &T::weightGrowthPerLevelSpecified)
        .Field("requirements", &T::requirements);
}

// Shares the names sceneId, xpReward, requirements and reward with other records, but its bounds
// are set here alone.
void treasureType::Describe(Type<treasureType>& type) {
    using T = treasureType;
    type.Base<NamedRecord>()
        .Field("sceneId", &T::sceneId, &T::sceneIdSpecified)
        .Field("xpReward", &T::xpReward, &T::xpRewardSpecified, AtLeast(0))
        .Field("requirements", &T::requirements)
        .Field("reward", &T::reward);
}

}  // namespace VEK::Generated::Balancing

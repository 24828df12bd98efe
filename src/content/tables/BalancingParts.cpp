/*
 * Describes the small structures nested inside balancing records, such as requirements, amounts,
 * trades and quest task details. Each Describe binds content field names to members; where a
 * number has a Specified member it is registered alongside, and some numbers carry a lower bound.
 * The names are what content is matched against, so renaming one here means changing the content
 * with it.
 */
#include "content/api/BalancingParts.h"

#include "engine/core/Type.h"

namespace VEK::Generated::Balancing {

using Engine::AtLeast;
using Engine::Type;

// None of the four numbers has a bound here, and nothing at this point checks that the ids lead to
// existing rows.
void requirementsType::Describe(Type<requirementsType>& type) {
    using T = requirementsType;
    type.Field("stickerId", &T::stickerId, &T::stickerIdSpecified)
        .Field("playerLevel", &T::playerLevel, &T::playerLevelSpecified)
        .Field("chapterId", &T::chapterId, &T::chapterIdSpecified)
        .Field("questId", &T::questId, &T::questIdSpecified);
}

// The bound is inclusive: an amount of 0 passes and -1 does not.
void resourceAmountType::Describe(Type<resourceAmountType>& type) {
    using T = resourceAmountType;
    type.Field("resourceId", &T::resourceId, &T::resourceIdSpecified)
        .Field("amount", &T::amount, &T::amountSpecified, AtLeast(0));
}

// Has the same field names and bound as resourceAmountType but is registered separately, so a
// change to one does not reach the other.
void resourceAmountFactorType::Describe(Type<resourceAmountFactorType>& type) {
    using T = resourceAmountFactorType;
    type.Field("resourceId", &T::resourceId, &T::resourceIdSpecified)
        .Field("amount", &T::amount, &T::amountSpecified, AtLeast(0));
}

void stickerIdType::Describe(Type<stickerIdType>& type) {
    using T = stickerIdType;
    type.Field("stickerId", &T::stickerId, &T::stickerIdSpecified);
}

// The name is registered without a Specified member, the value with one.
void propertiesType::Describe(Type<propertiesType>& type) {
    using T = propertiesType;
    type.Field("name", &T::name).Field("value", &T::value, &T::valueSpecified, AtLeast(0));
}

// Levels count from 1, so a level of 0 is refused, unlike the amounts, where 0 is allowed.
void buildingFeatureLevelType::Describe(Type<buildingFeatureLevelType>& type) {
    using T = buildingFeatureLevelType;
    type.Field("level", &T::level, &T::levelSpecified, AtLeast(1))
        .Field("requirements", &T::requirements)
        .Field("cost", &T::cost)
        .Field("property", &T::property);
}

// Only xpReward has a bound; the weight is taken as content gives it.
void gatherItemType::Describe(Type<gatherItemType>& type) {
    using T = gatherItemType;
    type.Field("resourceId", &T::resourceId, &T::resourceIdSpecified)
        .Field("weight", &T::weight, &T::weightSpecified)
        .Field("xpReward", &T::xpReward, &T::xpRewardSpecified, AtLeast(0));
}

void itemTradeType::Describe(Type<itemTradeType>& type) {
    using T = itemTradeType;
    type.Field("resourceId", &T::resourceId, &T::resourceIdSpecified)
        .Field("amount", &T::amount, &T::amountSpecified, AtLeast(0))
        .Field("cost", &T::cost);
}

void taskTalkToNpcType::Describe(Type<taskTalkToNpcType>& type) {
    using T = taskTalkToNpcType;
    type.Field("characterId", &T::characterId, &T::characterIdSpecified);
}

// An amount of 0 passes the bound, so code that uses it has to cope with a request for nothing.
void taskGiveResourceToNpcType::Describe(Type<taskGiveResourceToNpcType>& type) {
    using T = taskGiveResourceToNpcType;
    type.Field("resourceId", &T::resourceId, &T::resourceIdSpecified)
        .Field("amount", &T::amount, &T::amountSpecified, AtLeast(0))
        .Field("characterId", &T::characterId, &T::characterIdSpecified);
}

void taskUnlockBuildingType::Describe(Type<taskUnlockBuildingType>& type) {
    using T = taskUnlockBuildingType;
    type.Field("buildingId", &T::buildingId, &T::buildingIdSpecified);
}

void taskFulfillQuestsType::Describe(Type<taskFulfillQuestsType>& type) {
    using T = taskFulfillQuestsType;
    type.Field("questId", &T::questId, &T::questIdSpecified);
}

}  // namespace VEK::Generated::Balancing

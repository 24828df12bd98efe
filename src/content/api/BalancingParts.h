#pragma once

#include <string>
#include <vector>

#include "content/api/IBalancingId.h"

namespace Engine {
template <class T>
class Type;
}

/// The values that balancing records are made of. A number's `Specified` flag tells whether the table gives it; a part
/// that the table leaves out has all its flags false.
namespace VEK::Generated::Balancing {

/// Each part applies only when its flag is set. The client evaluates the sticker and the level.
struct requirementsType {
    static void Describe(Engine::Type<requirementsType>& type);

    int stickerId = 0;
    bool stickerIdSpecified = false;
    int playerLevel = 0;
    bool playerLevelSpecified = false;
    int chapterId = 0;
    bool chapterIdSpecified = false;
    int questId = 0;
    bool questIdSpecified = false;
};

struct resourceAmountType {
    static void Describe(Engine::Type<resourceAmountType>& type);

    int resourceId = 0;
    bool resourceIdSpecified = false;
    int amount = 0;
    bool amountSpecified = false;
};

struct resourceAmountFactorType {
    static void Describe(Engine::Type<resourceAmountFactorType>& type);

    int resourceId = 0;
    bool resourceIdSpecified = false;
    double amount = 0;
    bool amountSpecified = false;
};

struct stickerIdType {
    static void Describe(Engine::Type<stickerIdType>& type);

    int stickerId = 0;
    bool stickerIdSpecified = false;
};

struct propertiesType : Pelora::Balancing::IBalancingName {
    static void Describe(Engine::Type<propertiesType>& type);
    const std::string& Name() const override { return name; }

    std::string name;
    int value = 0;
    bool valueSpecified = false;
};

/// The requirements and the cost are those of reaching the level.
struct buildingFeatureLevelType {
    static void Describe(Engine::Type<buildingFeatureLevelType>& type);

    int level = 0;
    bool levelSpecified = false;
    requirementsType requirements;
    std::vector<resourceAmountType> cost;
    propertiesType property;
};

struct gatherItemType {
    static void Describe(Engine::Type<gatherItemType>& type);

    int resourceId = 0;
    bool resourceIdSpecified = false;
    int weight = 0;
    bool weightSpecified = false;
    int xpReward = 0;
    bool xpRewardSpecified = false;
};

struct itemTradeType {
    static void Describe(Engine::Type<itemTradeType>& type);

    int resourceId = 0;
    bool resourceIdSpecified = false;
    int amount = 0;
    bool amountSpecified = false;
    resourceAmountType cost;
};

struct taskTalkToNpcType {
    static void Describe(Engine::Type<taskTalkToNpcType>& type);

    int characterId = 0;
    bool characterIdSpecified = false;
};

struct taskGiveResourceToNpcType {
    static void Describe(Engine::Type<taskGiveResourceToNpcType>& type);

    int resourceId = 0;
    bool resourceIdSpecified = false;
    int amount = 0;
    bool amountSpecified = false;
    int characterId = 0;
    bool characterIdSpecified = false;
};

struct taskUnlockBuildingType {
    static void Describe(Engine::Type<taskUnlockBuildingType>& type);

    int buildingId = 0;
    bool buildingIdSpecified = false;
};

struct taskFulfillQuestsType {
    static void Describe(Engine::Type<taskFulfillQuestsType>& type);

    int questId = 0;
    bool questIdSpecified = false;
};

}  // namespace VEK::Generated::Balancing

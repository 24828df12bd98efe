/*
 * Ties each table class to the content field that lists its rows, and registers tables and records
 * with the type registry. The codec turns such a list into owned records, and a table's Describe
 * merely names the field and binds it to rows. constantsTypeSO is the exception, with single
 * values in place of rows. Duplicate ids are not looked for while reading; the data container does
 * that.
 */
#include "content/api/BalancingTables.h"

#include "content/api/BalancingDataContainer.h"
#include "engine/core/TypeRegistry.h"

// Must stand before the Describe methods, because binding rows needs this codec and a
// specialization has to be declared before its first use.
template <class TRecord>
struct Engine::Codec<VEK::Generated::Balancing::Rows<TRecord>>
    : AssignedCodec<VEK::Generated::Balancing::Rows<TRecord>> {
    // Rows keep the order they have in content, and an empty list gives an empty table.
    static void Read(std::vector<Owned<TRecord>>& rows, const Data& data, ContentReader& reader) {
        // Without this a second read would append to the rows of the first.
        rows.clear();
        for (const Data& row : data.Items()) {
            // The record is put into the list first and filled afterwards, so a read that throws
            // leaves the last row partly filled. Each record is owned through a handle, so its
            // address stays the same when the vector grows.
            TypeOf<TRecord>().Read(rows.emplace_back(MakeOwned<TRecord>()).Get(), row, reader);
        }
    }
};

namespace VEK::Generated::Balancing {

using Engine::Type;

// The content name is the singular, as each item of the list is one record. The same pattern is
// used for the tables that follow.
void resourcesTypeSO::Describe(Type<resourcesTypeSO>& type) {
    type.Field("resource", &resourcesTypeSO::rows);
}

void buildingsTypeSO::Describe(Type<buildingsTypeSO>& type) {
    type.Field("building", &buildingsTypeSO::rows);
}

void buildingFeaturesTypeSO::Describe(Type<buildingFeaturesTypeSO>& type) {
    type.Field("buildingFeature", &buildingFeaturesTypeSO::rows);
}

void chaptersTypeSO::Describe(Type<chaptersTypeSO>& type) {
    type.Field("chapter", &chaptersTypeSO::rows);
}

void charactersTypeSO::Describe(Type<charactersTypeSO>& type) {
    type.Field("character", &charactersTypeSO::rows);
}

void daytimesTypeSO::Describe(Type<daytimesTypeSO>& type) {
    type.Field("daytime", &daytimesTypeSO::rows);
}

void fieldRecipesTypeSO::Describe(Type<fieldRecipesTypeSO>& type) {
    type.Field("fieldRecipe", &fieldRecipesTypeSO::rows);
}

void fieldSpotsTypeSO::Describe(Type<fieldSpotsTypeSO>& type) {
    type.Field("fieldSpot", &fieldSpotsTypeSO::rows);
}

void gatherGroupsTypeSO::Describe(Type<gatherGroupsTypeSO>& type) {
    type.Field("gatherGroup", &gatherGroupsTypeSO::rows);
}

void merchantsTypeSO::Describe(Type<merchantsTypeSO>& type) {
    type.Field("merchant", &merchantsTypeSO::rows);
}

void playerLevelsTypeSO::Describe(Type<playerLevelsTypeSO>& type) {
    type.Field("playerLevel", &playerLevelsTypeSO::rows);
}

void questsTypeSO::Describe(Type<questsTypeSO>& type) {
    type.Field("quest", &questsTypeSO::rows);
}

// The content name is task, not questTask, so it cannot be derived from the class name.
void questTasksTypeSO::Describe(Type<questTasksTypeSO>& type) {
    type.Field("task", &questTasksTypeSO::rows);
}

void scenesTypeSO::Describe(Type<scenesTypeSO>& type) {
    type.Field("scene", &scenesTypeSO::rows);
}

void stickersTypeSO::Describe(Type<stickersTypeSO>& type) {
    type.Field("sticker", &stickersTypeSO::rows);
}

void treasuresTypeSO::Describe(Type<treasuresTypeSO>& type) {
    type.Field("treasure", &treasuresTypeSO::rows);
}

// The version has no bound, while the other two values may be 0 but not negative.
void constantsTypeSO::Describe(Type<constantsTypeSO>& type) {
    type.Field("balancingXmlVersion", &constantsTypeSO::balancingXmlVersion)
        .Field("levelUpShownStickerAmount", &constantsTypeSO::levelUpShownStickerAmount, Engine::AtLeast(0))
        .Field("timeToKeepPlayerPosition", &constantsTypeSO::timeToKeepPlayerPosition, Engine::AtLeast(0));
}

}  // namespace VEK::Generated::Balancing

// Has to run before content that names one of these classes is read. A new table needs its class
// in the first call and its record in the second.
void VEK::Pelora::Balancing::RegisterBalancingTableTypes(Engine::TypeRegistry& types) {
    types.Add<BalancingDataContainer, constantsTypeSO, resourcesTypeSO, buildingsTypeSO, buildingFeaturesTypeSO,
              chaptersTypeSO, charactersTypeSO, daytimesTypeSO, fieldRecipesTypeSO, fieldSpotsTypeSO,
              gatherGroupsTypeSO, merchantsTypeSO, playerLevelsTypeSO, questsTypeSO, questTasksTypeSO, scenesTypeSO,
              stickersTypeSO, treasuresTypeSO>();
    // No content names a record's class, but graphs hold records in variables.
    types.Add<resourceType, buildingType, buildingFeatureType, chapterType, characterType, daytimeType, fieldRecipeType,
              fieldSpotType, gatherGroupType, merchantType, playerLevelType, questType, questTaskType, sceneType,
              stickerType, treasureType>();
}

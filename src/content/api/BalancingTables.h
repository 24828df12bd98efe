/*
 * Groups the rows into tables, each a data asset that owns its rows. A shared template holds the
 * rows and gives two ways in: typed readers reach the vector itself, while code that knows no
 * record class gets a list of id interfaces. The concrete tables only bind the template to a
 * record class and add their own type description. The constants stand apart, as a single set of
 * values without rows or ids.
 */
#pragma once

#include "content/api/BalancingRecords.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Generated::Balancing {

/// A table's rows. Unlike other owned objects, content writes them without naming their class.
template <class TRecord>
struct Rows : std::vector<Engine::Owned<TRecord>> {};

// Typed access casts the table it found to this template with the record class as its argument, so
// a new table has to derive from it to have its rows read that way.
template <class TRecord>
class BalancingTable : public Engine::DataAsset, public Pelora::Balancing::IBalancingIdList {
public:
    // Builds a new list on each call, in row order, converting every owned row to a reference to
    // its id interface. The rows themselves are not copied.
    std::vector<Engine::Ref<Pelora::Balancing::IBalancingId>> AllBalancingElements() const override {
        return {rows.begin(), rows.end()};
    }

    // Typed readers get a span straight into this vector, so adding or removing rows while one is
    // in use would leave it dangling.
    Rows<TRecord> rows;
};

struct resourcesTypeSO : BalancingTable<resourceType> {
    static void Describe(Engine::Type<resourcesTypeSO>& type);
};

struct buildingsTypeSO : BalancingTable<buildingType> {
    static void Describe(Engine::Type<buildingsTypeSO>& type);
};

struct buildingFeaturesTypeSO : BalancingTable<buildingFeatureType> {
    static void Describe(Engine::Type<buildingFeaturesTypeSO>& type);
};

struct chaptersTypeSO : BalancingTable<chapterType> {
    static void Describe(Engine::Type<chaptersTypeSO>& type);
};

struct charactersTypeSO : BalancingTable<characterType> {
    static void Describe(Engine::Type<charactersTypeSO>& type);
};

struct daytimesTypeSO : BalancingTable<daytimeType> {
    static void Describe(Engine::Type<daytimesTypeSO>& type);
};

struct fieldRecipesTypeSO : BalancingTable<fieldRecipeType> {
    static void Describe(Engine::Type<fieldRecipesTypeSO>& type);
};

struct fieldSpotsTypeSO : BalancingTable<fieldSpotType> {
    static void Describe(Engine::Type<fieldSpotsTypeSO>& type);
};

struct gatherGroupsTypeSO : BalancingTable<gatherGroupType> {
    static void Describe(Engine::Type<gatherGroupsTypeSO>& type);
};

struct merchantsTypeSO : BalancingTable<merchantType> {
    static void Describe(Engine::Type<merchantsTypeSO>& type);
};

struct playerLevelsTypeSO : BalancingTable<playerLevelType> {
    static void Describe(Engine::Type<playerLevelsTypeSO>& type);
};

struct questsTypeSO : BalancingTable<questType> {
    static void Describe(Engine::Type<questsTypeSO>& type);
};

struct questTasksTypeSO : BalancingTable<questTaskType> {
    static void Describe(Engine::Type<questTasksTypeSO>& type);
};

struct scenesTypeSO : BalancingTable<sceneType> {
    static void Describe(Engine::Type<scenesTypeSO>& type);
};

struct stickersTypeSO : BalancingTable<stickerType> {
    static void Describe(Engine::Type<stickersTypeSO>& type);
};

struct treasuresTypeSO : BalancingTable<treasureType> {
    static void Describe(Engine::Type<treasuresTypeSO>& type);
};

// Its values have no Specified flags, so one that content omits reads as a plain 0.
struct constantsTypeSO : Engine::DataAsset {
    static void Describe(Engine::Type<constantsTypeSO>& type);

    int balancingXmlVersion = 0;
    int levelUpShownStickerAmount = 0;
    /// Seconds away from the game within which the player returns to where they stood.
    int timeToKeepPlayerPosition = 0;
};

}  // namespace VEK::Generated::Balancing

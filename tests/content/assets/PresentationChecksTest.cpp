/*
 * Tests the checks that the packer makes across files: rows against presentation assets, ids
 * against tables, talk tasks against their conversations, and guids against the kind of asset that
 * a field loads. Each test starts from a small content set that packs, often extends it, and then
 * makes single textual mistakes in copies of it. The errors are mostly compared whole, with file
 * and line, so the layout of the YAML strings is part of the expectations: a line added in the
 * middle of one shifts the numbers in the messages after it.
 */
#include <gmock/gmock.h>
#include <span>

#include "client/GameTypes.h"
#include "pack/Bundling.h"
#include "support/EngineTest.h"

namespace VEK::Pelora {
namespace {

/// Rows with and without a presentation class, their presentation, a task that places a character, and the quest
/// service's lists.
const Pack::Files kContent{
    {"tables/balancing.yaml", R"(
asset: BalancingDataContainer
_dataEntries:
  - {Type: resourceType, Data: tables/resources}
  - {Type: questType, Data: tables/quests}
  - {Type: daytimeType, Data: tables/daytimes}
  - {Type: characterType, Data: tables/characters}
)"},
    {"tables/resources.yaml", R"(
asset: resourcesTypeSO
resource:
  - {id: 1, name: wood, stackSize: 99}
  - {id: 2, name: honey, stackSize: 20}
)"},
    {"tables/quests.yaml", "{asset: questsTypeSO, quest: [{id: 1, name: welcome}]}"},
    {"tables/daytimes.yaml", "{asset: daytimesTypeSO, daytime: [{id: 1, name: morning}]}"},
    {"tables/characters.yaml", "{asset: charactersTypeSO, character: [{id: 1, name: gardener}]}"},
    {"presentation.yaml", R"(
assets:
  mapping: {asset: BalancingAssetMappingService, bake: all}
  wood: {asset: ResourceBalancingAsset, _id: 1}
  honey: {asset: ResourceBalancingAsset, _id: 2}
  welcome: {asset: QuestBalancingAsset, _id: 1}
  gardener: {asset: CharacterBalancingAsset, _id: 1}
  talk: {asset: QuestTaskBalancingAsset, _id: 1,
         _characterLocations: [{CharacterId: 1}], _conversationsWhenTaskIsActive: [{CharacterId: 1}],
         _internalState: {TypeOfQuest: TalkToNpc, CanBeCompletedViaCompleteQuestTaskMessage: true}}
)"},
    {"quests.yaml",
     "asset: QuestContainer\n_allQuestBalancingAssets: [presentation#welcome]\n"
     "_allQuestTaskBalancingAssets: [presentation#talk]\n"},
};

/// One mistake: in `file`, `written` becomes `mistake`, which the packer refuses with `error`.
struct Fault {
    // The text in `written` has to occur in `file`, and where it occurs more than once the first
    // place is the one changed. It therefore carries enough of its surroundings to hit the
    // intended line.
    const char *file, *written, *mistake, *error;
};

/// Packs `content` with each mistake made alone.
void ExpectRefused(const Pack::Files& content, std::span<const Fault> faults) {
    for (const Fault& fault : faults) {
        // A fresh copy for each fault keeps one mistake from adding its error to the next one's
        // message.
        Pack::Files sources = content;
        std::string& text = sources.at(fault.file);
        // If `written` is not found, find gives npos and replace throws std::out_of_range, so a
        // stale entry in a fault table ends the test instead of passing unnoticed.
        text.replace(text.find(fault.written), std::strlen(fault.written), fault.mistake);
        // The whole message has to match, so a second error caused by the same mistake would fail
        // the test too.
        EXPECT_THAT([&] { Pack::PackContent(sources); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(fault.error)))
            << fault.mistake;
    }
}

/// Lists one more table in the balancing list of `content` and writes it as `tables/NAME.yaml`.
void AddTable(Pack::Files& content, const std::string& type, const std::string& name, std::string data) {
    // This works by appending, so _dataEntries has to stay the last key of that file, with its
    // entries indented by two spaces and a newline at its end.
    content["tables/balancing.yaml"] += "  - {Type: " + type + ", Data: tables/" + name + "}\n";
    content["tables/" + name + ".yaml"] = std::move(data);
}

/// A talk task of the gardener's, with the forester beside him.
Pack::Files TalkTaskContent() {
    Pack::Files content = kContent;
    // The row stands on the third line of this file, which the errors below cite as
    // tables/tasks.yaml:3.
    AddTable(content, "questTaskType", "tasks",
             "asset: questTasksTypeSO\ntask:\n  - {id: 1, name: talk, questId: 1, taskTalkToNpc: {characterId: 1}}\n");
    content["tables/characters.yaml"] = "{asset: charactersTypeSO, character: [{id: 1, name: gardener}, {id: 2}]}";
    // The new character row needs an asset of its own, or the packer would refuse the row. The
    // text joins the assets map because that map ends the file.
    content["presentation.yaml"] += "  forester: {asset: CharacterBalancingAsset, _id: 2}\n";
    return content;
}

class PresentationChecks : public Testing::EngineTest {
protected:
    // The packer can only build and check classes that the registry knows, so the game's types are
    // registered before any test body packs.
    PresentationChecks() { RegisterGameTypes(TypeRegistry::Get()); }
};

TEST_F(PresentationChecks, EveryRowThatIsPresentedHasItsAssetAndEveryAssetItsRow) {
    // The daytime row has no asset and the content still packs: the demand for an asset holds only
    // for row types that have a presentation class.
    EXPECT_NO_THROW(Pack::PackContent(kContent));
    const Fault faults[] = {
        {"presentation.yaml", "  welcome:", "  ghost: {asset: ResourceBalancingAsset, _id: 9}\n  welcome:",
         "presentation.yaml:6: the table resources has no row with the id 9; give this the id of one of its rows, or "
         "remove it"},
        {"presentation.yaml", "  honey: {asset: ResourceBalancingAsset, _id: 2}\n", "",
         "tables/resources.yaml:5: resourceType 2 has no ResourceBalancingAsset, so the game cannot show it; add one "
         "in presentation/ with _id: 2"},
        {"tables/quests.yaml", "}]}", "}, {id: 2, name: farewell}]}",
         "tables/quests.yaml:1: questType 2 has no QuestBalancingAsset, so the game cannot show it; add one in "
         "presentation/ with _id: 2"},
        {"quests.yaml", "presentation#welcome", "",
         "quests.yaml:2: _allQuestBalancingAssets lacks welcome, the QuestBalancingAsset with the id 1; add it there"},
        // Each one left out, in each list.
        {"quests.yaml", "[presentation#welcome]\n_allQuestTaskBalancingAssets: [presentation#talk]",
         "[]\n_allQuestTaskBalancingAssets: []",
         "quests.yaml:2: _allQuestBalancingAssets lacks welcome, the QuestBalancingAsset with the id 1; add it there\n"
         "quests.yaml:3: _allQuestTaskBalancingAssets lacks talk, the QuestTaskBalancingAsset with the id 1; add it "
         "there"},
        // A task places its characters and offers their conversations by id.
        {"presentation.yaml", "_characterLocations: [{CharacterId: 1}]", "_characterLocations: [{CharacterId: 9}]",
         "presentation.yaml:9: the table characters has no row with the id 9; use the id of one of its rows"},
        {"presentation.yaml", "_conversationsWhenTaskIsActive: [{CharacterId: 1}]",
         "_conversationsWhenTaskIsActive: [{CharacterId: 7}]",
         "presentation.yaml:9: the table characters has no row with the id 7; use the id of one of its rows"},
    };
    ExpectRefused(kContent, faults);
}

TEST_F(PresentationChecks, AnIdThatContentGivesNamesARow) {
    Pack::Files content = kContent;
    // Treasures, field spots and, further down, gather groups get rows but no assets, and the
    // content still packs.
    AddTable(content, "treasureType", "treasures", "{asset: treasuresTypeSO, treasure: [{id: 1, name: chest}]}");
    AddTable(content, "fieldSpotType", "fieldSpots", "{asset: fieldSpotsTypeSO, fieldSpot: [{id: 1, name: field}]}");
    AddTable(content, "buildingType", "buildings", "{asset: buildingsTypeSO, building: [{id: 1, name: well}]}");
    // Errors call a table by its file name, not by its row type: this one is reported as the table
    // features.
    AddTable(content, "buildingFeatureType", "features",
             "{asset: buildingFeaturesTypeSO, buildingFeature: [{id: 1, name: flow}]}");
    AddTable(content, "sceneType", "scenes", "{asset: scenesTypeSO, scene: [{id: 1, name: village}]}");
    content["presentation.yaml"] +=
        "  well: {asset: BuildingBalancingAsset, _id: 1}\n  flow: {asset: BuildingFeatureBalancingAsset, _id: 1}\n"
        "  village: {asset: SceneBalancingAsset, _id: 1}\n"
        "  forester: {asset: CharacterBalancingAsset, _id: 2, _preferredLocationPerScene: [{SceneId: 1}]}\n"
        "  walk: {asset: QuestBalancingAsset, _id: 2, _spawnWhenQuestIsActive: [{SceneId: 1}]}\n";
    content["tables/characters.yaml"] = "{asset: charactersTypeSO, character: [{id: 1, name: gardener}, {id: 2}]}";
    content["tables/quests.yaml"] = "{asset: questsTypeSO, quest: [{id: 1, name: welcome}, {id: 2, name: walk}]}";
    // Walk has to be listed here as well, since a quest asset that is absent from the container is
    // an error of its own.
    content["quests.yaml"] =
        "asset: QuestContainer\n_allQuestBalancingAssets: [presentation#welcome, presentation#walk]\n"
        "_allQuestTaskBalancingAssets: [presentation#talk]\n";
    content["spots.yaml"] = R"(
template:
  name: Spots
  children:
    - {name: Chest, MonoTreasureSpot: {_balancingTreasureId: 1}}
    - {name: Field, MonoFarmFieldSpot: {_balancingFieldSpotId: 1}}
    - {name: Well, MonoBuildingConversion: {_buildingId: 1, _features: [{BalancingId: 1}]}}
)";
    AddTable(content, "gatherGroupType", "gatherGroups",
             "{asset: gatherGroupsTypeSO, gatherGroup: [{id: 1, name: woods}]}");
    // The order has to name every resource exactly once; the faults below leave one out, repeat
    // one, and add one without a row.
    content["order.yaml"] = "asset: ResourceSortingService\n_resourceIdsInOrder: [2, 1]\n";
    content["tutorial.yaml"] = "{asset: TutorialQuestContainer, _tutorialQuestIds: [1]}";
    // The template leaves the group to each spot placed from it.
    content["spot.yaml"] = "template:\n  MonoGatherSpot: {_gatherSpotId: 7}\n";
    content["woods.yaml"] = "scene:\n  - from: spot\n    MonoGatherSpot: {_balancingGatherGroupId: 1}\n";
    // The extended content has to pack first; otherwise the refusals below could stem from the
    // additions and not from the mistakes.
    EXPECT_NO_THROW(Pack::PackContent(content));
    const Fault faults[] = {
        {"spots.yaml", "_balancingTreasureId: 1", "_balancingTreasureId: 9",
         "spots.yaml:5: the table treasures has no row with the id 9; use the id of one of its rows"},
        {"spots.yaml", "_balancingFieldSpotId: 1", "_balancingFieldSpotId: 0",
         "spots.yaml:6: the table fieldSpots has no row with the id 0; use the id of one of its rows"},
        {"spots.yaml", "_buildingId: 1", "_buildingId: 2",
         "spots.yaml:7: the table buildings has no row with the id 2; use the id of one of its rows"},
        {"spots.yaml", "BalancingId: 1", "BalancingId: 5",
         "spots.yaml:7: the table features has no row with the id 5; use the id of one of its rows"},
        // A character stands, and a quest spawns its objects, only in the scene of that id.
        {"presentation.yaml", "_preferredLocationPerScene: [{SceneId: 1}]",
         "_preferredLocationPerScene: [{SceneId: 3}]",
         "presentation.yaml:14: the table scenes has no row with the id 3; use the id of one of its rows"},
        {"presentation.yaml", "_spawnWhenQuestIsActive: [{SceneId: 1}]", "_spawnWhenQuestIsActive: [{SceneId: 4}]",
         "presentation.yaml:15: the table scenes has no row with the id 4; use the id of one of its rows"},
        {"order.yaml", "[2, 1]", "[2, 1, 3]",
         "order.yaml:2: the table resources has no row with the id 3; use the id of one of its rows, or leave it out"},
        {"order.yaml", "[2, 1]", "[2]",
         "order.yaml:2: _resourceIdsInOrder leaves out resourceType 1 (wood), at tables/resources.yaml:4; list every "
         "resource, where it should stand"},
        {"order.yaml", "[2, 1]", "[2, 1, 2]",
         "order.yaml:2: _resourceIdsInOrder lists resourceType 2 (honey) twice, as its entries 1 and 3; keep the one "
         "where it should stand"},
        {"order.yaml", "[2, 1]", "\n  - 1\n  - 2\n  - 1",
         "order.yaml:5: _resourceIdsInOrder lists resourceType 1 (wood) twice, as its entries 1 and 3, here and at "
         "order.yaml:3; keep the one where it should stand"},
        {"tutorial.yaml", "[1]", "[3]",
         "tutorial.yaml:1: the table quests has no row with the id 3; use the id of one of its rows, or leave it out"},
        {"woods.yaml", "_balancingGatherGroupId: 1", "_balancingGatherGroupId: 4",
         "woods.yaml:3: the table gatherGroups has no row with the id 4; use the id of one of its rows"},
    };
    ExpectRefused(content, faults);
}

TEST_F(PresentationChecks, ATaskDoneInATalkOffersItsConversationsByTheCharacterThatItNames) {
    Pack::Files content = TalkTaskContent();
    EXPECT_NO_THROW(Pack::PackContent(content));
    // The task row names one character, and the conversations have to be given to exactly that
    // one. The faults cover a second character beside the right one, no conversation at all, and a
    // row that now names character 2 while the conversation stays with 1. The last turns the task
    // into a give task, so the rule holds for both kinds.
    const Fault faults[] = {
        {"presentation.yaml", "_conversationsWhenTaskIsActive: [{CharacterId: 1}]",
         "_conversationsWhenTaskIsActive: [{CharacterId: 1}, {CharacterId: 2}]",
         "presentation.yaml:9: this conversation is given to characterType 2, but questTaskType 1 names characterType "
         "1 (tables/tasks.yaml:3), to whom the player is sent; a talk with characterType 2 could finish the task as "
         "well; give it the CharacterId 1, or name characterType 2 in the task"},
        {"presentation.yaml", "_conversationsWhenTaskIsActive: [{CharacterId: 1}]",
         "_conversationsWhenTaskIsActive: []",
         "presentation.yaml:9: questTaskType 1 names characterType 1 (tables/tasks.yaml:3), who offers no "
         "conversation of it, so the quest would wait for a talk that never comes; list one for CharacterId 1 under "
         "_conversationsWhenTaskIsActive"},
        {"tables/tasks.yaml", "taskTalkToNpc: {characterId: 1}",
         "taskGiveResourceToNpc: {resourceId: 2, amount: 1, characterId: 2}",
         "presentation.yaml:9: this conversation is given to characterType 1, but questTaskType 1 names characterType "
         "2 (tables/tasks.yaml:3), who would then never offer the talk that the quest waits for; give it the "
         "CharacterId 2, or name characterType 1 in the task"},
    };
    ExpectRefused(content, faults);
    // Where the task names no character, any may give hints.
    content["tables/tasks.yaml"] = "{asset: questTasksTypeSO, task: [{id: 1, name: talk, questId: 1}]}";
    std::string& presentation = content["presentation.yaml"];
    // The search starts at "Active:" because _characterLocations holds the same list one step
    // earlier and would be found first. The 26 is the length of the searched text. The gardener
    // stays placed while the forester now holds the conversation.
    presentation.replace(presentation.find("Active: [{CharacterId: 1}]"), 26, "Active: [{CharacterId: 2}]");
    EXPECT_NO_THROW(Pack::PackContent(content));
}

TEST_F(PresentationChecks, ATalkTaskPacksWhenItsCharacterOffersItsConversationAndTheConversationMayCompleteIt) {
    Pack::Files content = TalkTaskContent();
    std::string& presentation = content["presentation.yaml"];
    EXPECT_NO_THROW(Pack::PackContent(content));
    // The gardener offers the talk; the forester may not offer one of the same task, which would finish it too.
    Pack::Files hint = content;
    // The change goes into a copy, so `content` stays valid for the faults further down.
    std::string& hinted = hint["presentation.yaml"];
    const std::string one = "_conversationsWhenTaskIsActive: [{CharacterId: 1}]";
    hinted.replace(hinted.find(one), one.size(),
                   "_conversationsWhenTaskIsActive: [{CharacterId: 1}, {CharacterId: 2}]");
    // A part of the message is enough here, as the test before this one compares the same error
    // whole.
    EXPECT_THAT([&] { Pack::PackContent(hint); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                    "to whom the player is sent; a talk with characterType 2 could finish the task as well")));
    // Without the flag the conversation asks nothing of the server, and the quest waits for ever; so too where the
    // amount that the conversation wants is more than one stack holds.
    const Fault faults[] = {
        {"presentation.yaml", "TalkToNpc, CanBeCompletedViaCompleteQuestTaskMessage: true}", "TalkToNpc}",
         "presentation.yaml:10: questTaskType 1 (tables/tasks.yaml:3) is done in a conversation, which asks the server "
         "to complete it only when the task allows that, so the quest would wait for ever; set "
         "CanBeCompletedViaCompleteQuestTaskMessage: true under _internalState"},
        {"presentation.yaml", "CanBeCompletedViaCompleteQuestTaskMessage: true}",
         "CanBeCompletedViaCompleteQuestTaskMessage: false}",
         "presentation.yaml:10: questTaskType 1 (tables/tasks.yaml:3) is done in a conversation, which asks the server "
         "to complete it only when the task allows that, so the quest would wait for ever; set "
         "CanBeCompletedViaCompleteQuestTaskMessage: true under _internalState"},
        {"presentation.yaml", "CanBeCompletedViaCompleteQuestTaskMessage: true}",
         "CanBeCompletedViaCompleteQuestTaskMessage: true, RequiredResourceId: 2, RequiredAmount: 21}",
         "presentation.yaml:10: this task's conversation may complete it only while the player holds 21 of "
         "resourceType 2 (honey), but one stack of it holds 20, at tables/resources.yaml:5; ask for 20 or fewer, or "
         "give the resource a larger stackSize"},
    };
    // A missing flag and a flag set to false give the same error. The third fault asks for 21
    // honey, one more than the stackSize of 20 in its row, so the player could never hold enough
    // in one stack.
    ExpectRefused(content, faults);
    // A give task is done in a conversation as well.
    content["tables/tasks.yaml"] =
        "asset: questTasksTypeSO\ntask:\n  - {id: 1, name: give, questId: 1, taskGiveResourceToNpc: {resourceId: 2, "
        "amount: 2, characterId: 1}}\n";
    ExpectRefused(content, std::span(faults, 1));
    const std::string flag = "CanBeCompletedViaCompleteQuestTaskMessage: true}";
    // The closing brace is cut off the flag, the two requirements are added and the brace is put
    // back. An amount of 20 equals the stack size of honey, so the limit itself is allowed while
    // 21 was refused.
    presentation.replace(presentation.find(flag), flag.size(),
                         flag.substr(0, flag.size() - 1) + ", RequiredResourceId: 2, RequiredAmount: 20}");
    EXPECT_NO_THROW(Pack::PackContent(content));
}

TEST_F(PresentationChecks, AGuidNamesAnAssetOfTheKindThatItsFieldLoads) {
    Pack::Files content = kContent;
    // The beet asset added below has the id 1, and an asset without a row in its table would be
    // refused.
    AddTable(content, "fieldRecipeType", "fieldRecipes",
             "{asset: fieldRecipesTypeSO, fieldRecipe: [{id: 1, name: beet, growthTime: 10}]}");
    content["art/icons/wood.yaml"] = "asset: Sprite";
    content["art/models/beet.yaml"] = "template: {name: Beet}";
    content["art/sounds/harvest.yaml"] = "{asset: AudioClip, sampleRate: 1, samples: [0]}";
    // This one file yields two assets with similar names: sounds/definitions#harvest is an
    // AudioAsset and sounds#harvest an AudioAssetReference. The click sound wants the first, and a
    // fault below swaps in the second.
    content["audio/sounds.yaml"] = "sounds: {harvest: {clips: [art/sounds/harvest]}}";
    content["ui/tab.yaml"] = "template: {PlaySoundOnClick: !guid sounds/definitions#harvest}";
    std::string& presentation = content["presentation.yaml"];
    presentation.replace(presentation.find("_id: 1}"), 7, "_id: 1, _iconRef: !guid art/icons/wood}");
    presentation += R"(  beet:
    asset: FieldRecipeBalancingAsset
    _id: 1
    _justPlantedModelRef: [!guid art/models/beet]
    _plantGrowingModelRef:
      - [!guid art/models/beet]
      - ModelVariants:
          - !guid art/models/beet
    _plantGrownModelRef: [!guid art/models/beet]
)";
    EXPECT_NO_THROW(Pack::PackContent(content));
    const Fault faults[] = {
        {"presentation.yaml", "_iconRef: !guid art/icons/wood", "_iconRef: !guid art/models/beet",
         "presentation.yaml:4: _iconRef wants a Sprite, but art/models/beet is a Template; name a Sprite "
         "(art/icons/...)"},
        {"presentation.yaml", "_plantGrownModelRef: [!guid art/models/beet]",
         "_plantGrownModelRef: [!guid sounds#harvest]",
         "presentation.yaml:19: _plantGrownModelRef wants a Template, but sounds#harvest is an AudioAssetReference; "
         "name a Template (art/models/...)"},
        // A stage's models, in short or in full, each at its own line.
        {"presentation.yaml", "- [!guid art/models/beet]", "- [!guid art/icons/wood]",
         "presentation.yaml:16: ModelVariants wants a Template, but art/icons/wood is a Sprite; name a Template "
         "(art/models/...)"},
        {"presentation.yaml", "  - !guid art/models/beet", "  - !guid art/sounds/harvest",
         "presentation.yaml:18: ModelVariants wants a Template, but art/sounds/harvest is an AudioClip; name a "
         "Template (art/models/...)"},
        {"ui/tab.yaml", "sounds/definitions#harvest", "sounds#harvest",
         "ui/tab.yaml:1: _audioAssetRef wants an AudioAsset, but sounds#harvest is an AudioAssetReference; name an "
         "AudioAsset (sounds/definitions#...)"},
    };
    // Each fault names an asset that exists but is of another kind, so it is the kind that is
    // refused and not a missing target.
    ExpectRefused(content, faults);
}

}  // namespace
}  // namespace VEK::Pelora

/*
 * Tests how presentation assets are found by class and id, and what they answer for names, icons,
 * models and texts. One set of YAML files is installed before each test, and an initializer
 * spawned on it readies the mapping service. Most tests then ask that service for an asset and
 * call its getters with the assets loader. Two others run behaviour trees that read resources or
 * load templates by guid, and the last expects the packer to refuse faulty assets.
 */
#include <gmock/gmock.h>

#include "app/api/Initializers.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/Localize.h"
#include "support/game/ServiceTest.h"

namespace VEK::Pelora {
namespace {

using testing::HasSubstr;

// Ids count within a class, so wood, bean, chapter and fetch can share the id 1. Wood leaves out
// its description reference, while its _iconRef names an asset that no file here defines.
constexpr const char* kAssets = R"(
assets:
  mapping: {asset: BalancingAssetMappingService, bake: all}
  wood: {asset: ResourceBalancingAsset, _id: 1, _nameLocaKeyRef: !guid texts#wood, _iconRef: lost}
  bean:
    asset: FieldRecipeBalancingAsset
    _id: 1
    _justPlantedModelRef: [seedA, seedB, seedC]
    _plantGrowingModelRef: [{ModelVariants: [sprout]}, {ModelVariants: [stalk]}]
    _plantGrownModelRef: [ripe]
  chapter:
    asset: ChapterBalancingAsset
    _id: 1
    _initialDescription: !guid texts#start
    _descriptionWhenFinished: !guid texts#end
    _chapterDescriptionStages:
      - _chapterDescriptionLocaKeyRef: !guid texts#early
      - _chapterDescriptionLocaKeyRef: !guid texts#late
    _questIdsOnIndices: [{questIds: [11, 12]}, {questIds: [12]}, {questIds: [13]}]
  fetch:
    asset: QuestTaskBalancingAsset
    _id: 1
    _titleLocaKeyRef: !guid texts#title
    _firstParamLocaKeyRef: !guid texts#wood
    _internalState: {TypeOfQuest: GatherResource}
  idle:
    asset: QuestTaskBalancingAsset
    _id: 2
    _titleLocaKeyRef: !guid texts#title
    _secondParamLocaKeyRef: !guid texts#wood
    _internalState: {TypeOfQuest: TalkToNpc}
)";

class PresentationAssets : public Testing::ServiceTest {
protected:
    PresentationAssets() {
        InstallContent({{"all.yaml", kAssets},
                        {"log.yaml", "template: {name: Log}"},
                        {"texts.yaml", "texts: {wood: , title: , start: , early: , late: , end: }"}});
        // The initializer finds the mapping service by guid, so the content that holds it has to
        // be installed first.
        const auto step = Spawn("MonoBalancingAssetMappingInitializer: {_balancingAssetMappingServiceRef: '" +
                                GuidOf("all#mapping") + "'}");
        EXPECT_EQ(Await(step->GetComponent<IAsyncInitializer>()->InitializeAsync()), "");
    }

    template <class T>
    Ref<T> Asset(int id) {
        // Awaiting here lets the tests treat the request as a plain call; an unknown id comes out
        // as a BalancingAssetException.
        return Await(Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<T>(id));
    }
    static Ref<IAssetsLoader> Loader() { return Toolbox::Get<IAssetsLoader>(); }
};

TEST_F(PresentationAssets, AreFoundByClassAndIdAndCachedOnceAskedFor) {
    const auto mapping = Toolbox::Get<IBalancingAssetMappingService>();
    // This has to come before the first request for wood, because the cache lookup does not load:
    // it finds only what was fetched already.
    EXPECT_FALSE(mapping->TryGetCachedAssetOfType<ResourceBalancingAsset>(1));
    EXPECT_EQ(Asset<ResourceBalancingAsset>(1)->Name(), "wood");
    EXPECT_EQ(Asset<FieldRecipeBalancingAsset>(1)->Name(), "bean");
    EXPECT_EQ(mapping->TryGetCachedAssetOfType<ResourceBalancingAsset>(1)->Name(), "wood");
    EXPECT_THAT(
        [this] { Asset<ResourceBalancingAsset>(0); },
        testing::ThrowsMessage<BalancingAssetException>("Expected asset ResourceBalancingAsset for id 0 not found"));
}

TEST_F(PresentationAssets, AnEmptyReferenceIsSilentAndABrokenOneIsLogged) {
    const auto wood = Asset<ResourceBalancingAsset>(1);
    EXPECT_FALSE(Await(wood->GetDescriptionLocaKeyAsync(Loader())));
    // The errors are read before the icon is asked for, since that load logs one and would hide
    // whether the missing description was silent.
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_FALSE(Await(wood->GetIconAsync(Loader())));
    EXPECT_THAT(TakeErrors(), HasSubstr("[IBalancingAsset] Could not load asset lost Asset Bundle not found"));
}

TEST_F(PresentationAssets, ACropHasAModelForEveryStage) {
    const auto bean = Asset<FieldRecipeBalancingAsset>(1);
    std::string models;
    // Five models for stages 0 to 4 mean a stage count of 4: one planted, two growing, one grown,
    // and the count itself still gives the ripe model. The 5 chooses a variant: with three seeds,
    // 5 mod 3 is 2, hence seedC.
    for (int stage = 0; stage <= bean->GetStageCount(); ++stage) models += bean->GetModelGuidForStage(stage, 5) + " ";
    EXPECT_EQ(models, "seedC sprout stalk ripe ripe ");
}

TEST_F(PresentationAssets, AChapterTellsOfItsLastStageWithAnOpenQuest) {
    // The last index of _questIdsOnIndices that holds an open quest picks the description stage.
    // Quest 12 stands at 0 and 1, so 1 wins and gives late. Quest 13 stands at 2, which has no
    // description stage, so the text falls back to start although 11 is open too.
    const auto describe = [&](bool isFinished, const std::vector<int>& open) {
        return Await(Asset<ChapterBalancingAsset>(1)->GetChapterDescriptionAsync(isFinished, open, Loader()))->Key();
    };
    EXPECT_EQ(describe(false, {}), "start");
    EXPECT_EQ(describe(false, {11}), "early");
    EXPECT_EQ(describe(false, {12}), "late");
    EXPECT_EQ(describe(false, {11, 13}), "start");
    EXPECT_EQ(describe(true, {11}), "end");
}

TEST_F(PresentationAssets, ATaskTitleIgnoresASecondParameterWithoutAFirst) {
    AddServiceAsset("{asset: LocalizationService}");
    Localize::Init({{"title", "Fetch [{0}][{1}]"}, {"wood", "Wood"}}, "en-US", {});
    const auto texts = Toolbox::Get<ILocalizationService>();
    EXPECT_EQ(Await(Asset<QuestTaskBalancingAsset>(1)->GetTitleTextAsync(Loader(), texts)), "Fetch [Wood][]");
    // The task idle has only a second parameter, so both slots stay empty: wood neither fills {1}
    // nor moves up into {0}.
    EXPECT_EQ(Await(Asset<QuestTaskBalancingAsset>(2)->GetTitleTextAsync(Loader(), texts)), "Fetch [][]");
}

TEST_F(PresentationAssets, GraphsReadResourcesAndLoadTemplates) {
    // The icon node writes the guid without loading it, so the label shows lost. In the Selector
    // the unknown guid fails and the second child loads Log. The request for id 9 fails last and
    // leaves the label as it was.
    const auto object = Spawn(R"(
Label:
BehaviourTreeOwner:
  autoStart: true
  root:
    - GetResourceIconGuid: {InResourceId: 1, OutImageGuid: $Label.text}
    - GetResourceNameLocaKey: {InResourceId: 1, OutNameLocalizationKey: $key}
    - Selector:
        - LoadSceneObjectByGuidNode: {InGuidToLoad: unknown, OutSceneObject: $loaded}
        - LoadSceneObjectByGuidNode: {InGuidToLoad: ")" +
                              GuidOf("log") + R"(", OutSceneObject: $loaded}
    - Set: {variable: $self.name, value: $loaded.name}
    - GetResourceIconGuid: {InResourceId: 9, OutImageGuid: $Label.text}
)");
    RunFor(1);
    EXPECT_EQ(object->GetComponent<Label>()->Text() + " " + object->Name(), "lost Log");
    EXPECT_THAT(TakeErrors(), HasSubstr("for id 9 not found"));
}

TEST_F(PresentationAssets, ATemplateThatCannotLoadKeepsTheOneBeforeAndLogsNothing) {
    // A Selector stops at its first child that succeeds, so the name becomes Log only if both
    // loads before the Set fail and $loaded still holds the template from the first step.
    const auto object = Spawn(R"(
BehaviourTreeOwner:
  autoStart: true
  root:
    - LoadSceneObjectByGuidNode: {InGuidToLoad: ")" +
                              GuidOf("log") + R"(", OutSceneObject: $loaded}
    - Selector:
        - LoadSceneObjectByGuidNode: {InGuidToLoad: unknown, OutSceneObject: $loaded}
        - LoadSceneObjectByGuidNode: {InGuidToLoad: "", OutSceneObject: $loaded}
        - Set: {variable: $self.name, value: $loaded.name}
)");
    RunFor(1);
    EXPECT_EQ(object->Name(), "Log");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(PresentationAssets, ThePackerRunsTheirChecks) {
    // Each pair holds a faulty file and a part of the expected error. A growth stage without
    // models counts as missing, so the first two cases share one text. The last case is a whole
    // assets file, because a clash of ids takes two assets.
    const std::pair<const char*, const char*> cases[] = {
        {"{asset: FieldRecipeBalancingAsset}",
         "Missing at least one model when growing: give _plantGrowingModelRef a stage for each step of growth, each "
         "with one or more models, as in _plantGrowingModelRef: [ModelVariants: [!guid "
         "farming/fields/plants#pumpkin1]]"},
        {"{asset: FieldRecipeBalancingAsset, _plantGrowingModelRef: [ModelVariants: []]}",
         "Missing at least one model when growing: give _plantGrowingModelRef a stage for each step of growth, each "
         "with one or more models, as in _plantGrowingModelRef: [ModelVariants: [!guid "
         "farming/fields/plants#pumpkin1]]"},
        {"{asset: QuestBalancingAsset, _isTutorial: true}", "Quest cannot be tutorial but not spawn an object"},
        {"{asset: QuestTaskBalancingAsset, _id: 7}",
         "quest task 7 has no TypeOfQuest; give it one under _internalState, as in _internalState: {TypeOfQuest: "
         "TalkToNpc}, with one of TalkToNpc, UnlockBuilding, BuyResource, GatherResource, HarvestResourceOrWell, "
         "SellResource, GiveResourceToNpc, FulfillQuests, HaveResource"},
        {"{asset: CharacterBalancingAsset, _preferredLocationPerScene: [{SceneId: 2}, {SceneId: 2}]}",
         "Character bad has duplicated scene preferences for scene 2"},
        {"{asset: BalancingAssetMappingService, _matchingBalancingIds: [1]}", "Not matching sizes 0 0 1"},
        {"assets: {a: {asset: SceneBalancingAsset, _id: 1}, b: {asset: SceneBalancingAsset, _id: 1},"
         " c: {asset: BalancingAssetMappingService, bake: all}}",
         "another SceneBalancingAsset has this id"},
    };
    for (const auto& [yaml, fault] : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT(([&] { AddContent({{"bad.yaml", yaml}}); }),
                    testing::ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace VEK::Pelora

/*
 * Ground is told apart here by its paint: a small terrain is packed from files made on the spot,
 * and its cells get areas from the painted layers. The tests read those areas back directly,
 * through entity samples, through path costs and through the sounds and prints of steps. AddShore
 * has to run first in a test, because it opens the asset store and instantiates the scene that the
 * later queries rely on.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/entities/TransformRecords.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "pack/Library.h"
#include "pack/game/GameAssetKinds.h"

#include "support/game/MeadowTest.h"
#include "support/game/SoundRecorder.h"
#include "world/api/AnimationEvents.h"
#include "world/body/CharacterTrail.h"
#include "world/terrain/TerrainAreaGenerator.h"
#include "world/terrain/TerrainSample.h"
#include "world/terrain/TerrainSampler.h"

namespace VEK::Pelora {
namespace {

/// Grass of 30 by 30 from the origin, in 3 by 3 cells, whose middle one is mostly water.
class GroundTest : public Testing::MeadowTest {
protected:
    // Both arguments are pasted into the YAML below: water closes the entry of the water area, and
    // areas becomes the generator's list, so a test can leave an area out.
    Ref<SceneObject> AddShore(const std::string& water = "AreaIndex: Water, AreaCost: 9",
                              const std::string& areas = "[kinds#grassArea, kinds#waterArea]") {
        Texture paint(6, 6, {255, 0, 0, 255});
        // A cell spans 2 by 2 of the 6 by 6 pixels. Pixels 14, 15 and 20 lie in columns 2 and 3 of
        // rows 2 and 3, so three of the middle cell's four are green, the second layer's channel.
        // Pixel 35, in column 5 of row 5, is one of four in a corner cell and must not outvote the
        // red.
        for (const int pixel : {14, 15, 20, 35}) paint.EditPixels()[pixel] = {0, 255, 0, 255};
        SavePng(paint, folder.Path() + "/paint.png");
        Pack::AssetKinds kinds = Pack::AllAssetKinds();
        Pack::AddTerrainKinds(kinds);
        const Pack::Files sources{{"paint.png", ReadFile(folder.Path() + "/paint.png").value()},
                                  {"kinds.yaml", R"(assets:
                grass: {asset: TerrainLayer}
                water: {asset: TerrainLayer}
                grassArea: {asset: TerrainArea, TerrainLayer: kinds#grass}
                splash: {asset: AudioAssetReference, _id: 4}
                waterArea: {asset: TerrainArea, TerrainLayer: kinds#water, AudioAssetReference: kinds#splash, )" +
                                                     water + "}"},
                                  {"areas.yaml", "{asset: TerrainAreaData, bake: {scene: shore}}"},
                                  {"paths.yaml", "{asset: NavigationData, bake: {scene: shore}}"},
                                  {"shore.yaml", R"(template:
                BoxCollider: {size: [30, 1, 30], center: [15, -0.5, 15]}
                NavigationSurface: paths
                ConvertToEntity:
                Terrain: {size: 30, layers: [kinds#grass, kinds#water], paint: paint}
                TerrainSampler: areas
                TerrainAreaGenerator: {_terrain: ^self, _navMeshSurface: ^self, _width: 3, _height: 3, _terrainAreas: )" +
                                                     areas + "}"}};
        AssetStore::Get().Open(Pack::Library(sources, kinds).AsOneBundle());
        const auto shore = Load("shore")->Instantiate();
        Step();
        return shore;
    }
};

TEST_F(GroundTest, ACellIsOfTheAreaThatMostOfItsPaintHas) {
    const auto sampler = AddShore()->GetComponent<TerrainSampler>();
    // Cells are 10 wide and own their lower edge but not their upper one: 10 and 19.9 are water,
    // 20 is grass again, and 30 is already off the terrain. Height plays no part, as the point at
    // 7 shows.
    const std::pair<Vector3, std::string> cases[] = {
        {{0, 0, 0}, "grassArea"},   {{10, 0, 10}, "waterArea"}, {{19.9f, 7, 19.9f}, "waterArea"},
        {{20, 0, 15}, "grassArea"}, {{29, 0, 29}, "grassArea"}, {{30, 0, 15}, ""},
        {{15, 0, -0.1f}, ""}};
    for (const auto& [position, name] : cases) {
        const auto area = sampler->TryGetArea(position);
        EXPECT_EQ(area ? area->Name() : "", name) << position.x << ", " << position.z;
    }
}

TEST_F(GroundTest, EachPositionOfASampleIsAnsweredOnce) {
    AddShore();
    const Entity entity = world->Create(TerrainSample{{15, 0, 15}});
    Step();
    // A direct write to Position does not ask again, so the answer for the water stays after the
    // step. Only SetNewPosition makes the sample due once more.
    world->Edit<TerrainSample>(entity).Position = {-5, 0, 0};
    Step();
    EXPECT_EQ(world->Get<TerrainSample>(entity).AreaCosts, 9);
    EXPECT_EQ(world->Get<TerrainSample>(entity).AudioAssetId, 4);

    world->Edit<TerrainSample>(entity).SetNewPosition({-5, 0, 0});
    Step();
    // The new position is off the terrain, which gives a cost of 1 and no sound.
    EXPECT_EQ(world->Get<TerrainSample>(entity).AreaCosts, 1);
    EXPECT_FALSE(world->Get<TerrainSample>(entity).HasAudioAsset);
}

TEST_F(GroundTest, PathsAvoidACostlyArea) {
    const auto generator = AddShore()->GetComponent<TerrainAreaGenerator>();
    // Straight across, the 10 units of water count as 90. The way round along its edge is about
    // 7.1 + 10 + 6.4, so the path needs corners besides its two ends.
    EXPECT_GT(NavigationQuery::CalculatePath({5, 0, 15}, {24, 0, 15}).size(), 2u);

    generator->VisualizeToggle();
    EXPECT_EQ(generator->GetSceneObject()->FindDescendant("Volume")->Position(), Vector3(15, 0, 15));
    generator->VisualizeToggle();
    EXPECT_EQ(generator->GetSceneObject()->ChildCount(), 0);
}

TEST_F(GroundTest, ALayerWithoutAnAreaStopsThePacker) {
    EXPECT_THAT([&] { AddShore("", "[kinds#grassArea]"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Could not find an area for layer water")));
}

TEST_F(GroundTest, AStepSoundsByTheGroundAndLeavesAPrintThatSinks) {
    AddShore();
    const auto sounds = Testing::SoundRecorder::Install();
    AddContent({{"step.yaml", "{asset: StepAnimationEvent, Offset: [1, 0, 0]}"},
                {"print.yaml",
                 "template: {rotation: [-90, 0, 0], ConvertToEntity: ReplaceObject, CharacterTrailConversion: "
                 "{_secondsUntilDecay: 1, _decayDuration: 1}}"}});
    const auto walker = Spawn(R"({position: [15, 0, 15], rotation: [0, 90, 0], AnimationEventHandler: ,
        CharacterTrailSpawner: {animationEventHandler: ^self, _stepArchetype: print},
        CharacterAudio: {animationEventHandler: ^self,
                         _animationEventAudios: [{WhenEvent: step, AudioToPlay: {asset: AudioAssetReference, _id: 1}}]}})");
    Step();
    walker->GetComponent<AnimationEventHandler>()->AnimationEvent(nullptr);
    walker->GetComponent<AnimationEventHandler>()->AnimationEvent(Load<ScriptableAnimationEvent>("step"));
    EXPECT_EQ(sounds->played, (std::vector{1, 4}));

    RunFor(1.5f);
    // A yaw of 90 turns the offset of 1 along x into -1 along z, hence 14. After 1.5 seconds the
    // print is half way through its decay of one second, which began after one second, and has
    // sunk by 0.5.
    EXPECT_LT(glm::distance(world->With<CharacterTrail>().Records<Translation>().at(0).Value, {15, -0.5f, 14}), 0.05f);
    RunFor(0.6f);
    EXPECT_TRUE(world->With<CharacterTrail>().IsEmpty());
}

}  // namespace
}  // namespace VEK::Pelora

/*
 * Two things about entering a scene are tested: which server answers may change its contents, and
 * where the player appears. The fixture registers a recorder in place of the gathering, treasure
 * and building services, sets the player's id and enters scene 1. The tests feed answers to a
 * message or spawn entry spots, then read the recorder or the scene service.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "farming/api/IBuildingService.h"
#include "farming/api/IGatheringService.h"
#include "farming/api/ITreasureService.h"
#include "support/game/MeadowTest.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneInfoMessage.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what reaches the scene's mirrors.
struct Mirrors : Object, IGatheringService, ITreasureService, IBuildingService {
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    // Counts calls and not groups, since the test's answer carries no groups and an empty list
    // must still be passed on.
    void UpdateGatherGroupsList(const WireList<Protobuf::GatherGroupsParam>&, float) override { ++gatherPlans; }
    void TimerTriggered(GatheringSystemTimerUpdater::TimerContext) override {}

    void SetAllActiveTreasures(std::span<const int> treasureIds) override {
        // A span does not own its numbers, so they are copied. A new list replaces the old one.
        treasures.assign(treasureIds.begin(), treasureIds.end());
    }
    void RemoveActiveTreasure(int) override {}
    void RemoveActiveTreasure(std::span<const int>) override {}
    bool IsTreasureActive(int) const override { return false; }

    void UpdateBuildingsInBackground(BuildingUpdateInfo) override {}
    Task<> UpdateBuildingsAsync(BuildingUpdateInfo updateInfo) override {
        // The parameter is taken by value and so lives in the coroutine's own frame, but its
        // buildings are only pointed to. They are read here with no suspension before it.
        buildings += static_cast<int>(updateInfo.BuildingParams->size());
        co_return;
    }

    int gatherPlans = 0;
    std::vector<int> treasures;
    int buildings = 0;
};

class SceneStateTest : public Testing::MeadowTest {
protected:
    SceneStateTest() {
        // Members are built before this body runs, so the recorder already exists when it is
        // registered.
        Toolbox::AddTool(mirrors);
        AddServiceAsset("{asset: PlayerService}");
        Toolbox::Get<IPlayerService>()->SetPlayerId(15);
        EnterScene(1);
    }

    static void EnterScene(int sceneId, std::optional<CharacterSavedPosition> saved = std::nullopt) {
        // The entry spot is always 5, which the arrival test relies on when it adds spots with
        // other ids.
        Toolbox::Get<ISceneService>()->SetSceneProperties(
            {.SceneId = sceneId, .SceneEntrySpotId = 5, .CharacterPosition = saved});
    }

    /// Hands it the server's answer about that scene and owner: one treasure, one building and no gather groups.
    static void Answer(SceneInfoMessage& asked, int sceneId, std::int64_t ownerId) {
        Protobuf::Game::SceneInfoResponse response;
        response.set_sceneid(sceneId);
        response.set_sceneownerid(ownerId);
        response.add_treasureid(sceneId * 10);
        response.add_building();
        // Access is checked against the static type, so the call through the base reference works
        // whatever access the message gives its override.
        ANetworkMessage<Protobuf::Game::SceneInfoRequest, Protobuf::Game::SceneInfoResponse>& message = asked;
        message.HandleResponse(response, static_cast<int>(StatusCode::Ok), 1);
    }

    Owned<Mirrors> mirrors = MakeOwned<Mirrors>();
};

TEST_F(SceneStateTest, AnAnswerIsTakenOnlyForTheSceneAndOwnerAskedAboutWhileThatSceneIsActive) {
    const Owned<SceneInfoMessage> asked = SceneInfoMessage::Create(1);
    Answer(*asked, 2, 15);
    // The first answer has the wrong scene and this one the wrong owner. The player's id is 15, so
    // each differs from the question in just one value.
    Answer(*asked, 1, 16);
    EXPECT_EQ(mirrors->gatherPlans, 0);
    EXPECT_THAT(mirrors->treasures, IsEmpty());

    Answer(*asked, 1, 15);
    EXPECT_EQ(mirrors->gatherPlans, 1);
    // The treasure id is the scene's number times ten, which shows that the answer for scene 1 was
    // the one taken.
    EXPECT_THAT(mirrors->treasures, ElementsAre(10));
    EXPECT_EQ(mirrors->buildings, 1);

    EnterScene(2);
    // The same answer was accepted a moment ago. Only the active scene has changed since.
    Answer(*asked, 1, 15);
    EXPECT_EQ(mirrors->gatherPlans, 1) << "the player has left the scene that it is about";
    EXPECT_EQ(mirrors->buildings, 1);
}

TEST_F(SceneStateTest, APlayerEntersAtTheEntryElseTheLastFallbackElseTheOriginUnlessAPositionWasSaved) {
    const auto spot = [this](int id, bool isFallback, Vector3 position, float yaw) {
        Spawn(
            fmt::format("{{position: [{}, {}, {}], rotation: [0, {}, 0], ConvertToEntity: ReplaceObject, "
                        "SceneEntrySpotConversion: {{_destinationSceneSpot: {{asset: SceneEntry, "
                        "_generatedEntryId: {}}}, _isFallbackSpot: {}}}}}",
                        position.x, position.y, position.z, yaw, id, isFallback));
    };
    const auto arrival = [] { return Toolbox::Get<ISceneService>()->GetPlayerInstantiatePositionAndRotation(); };
    const auto expectArrival = [&](Vector3 position, float yaw) {
        EXPECT_LT(glm::distance(arrival().position, position), 0.01f);
        EXPECT_NEAR(ToEuler(arrival().rotation).y, yaw, 0.01f);
    };

    spot(4, false, {1, 0, 1}, 0);
    Step();
    // Spot 4 is neither the one asked for nor a fallback, so it is ignored and the origin is used.
    expectArrival({0, 0, 0}, 0);

    spot(6, true, {-8, 0, 3}, 90);
    spot(7, true, {9, 0, -2}, 180);
    spot(5, false, {4, 0, 4}, 270);
    Step();
    expectArrival({4, 0, 4}, 270);
    // No spot has the id 99. Of the two fallbacks, 6 and 7, the later one wins.
    EXPECT_LT(
        glm::distance(Toolbox::Get<ISceneService>()->GetPositionAndRotationBySceneSpot(99).position, Vector3(9, 0, -2)),
        0.01f);

    // Spot 5 still exists here, so the saved position is shown to outrank even an exact match.
    EnterScene(1, CharacterSavedPosition{1, {2, 0, -20}, {0, 90, 0}});
    expectArrival({2, 0, -20}, 90);
}

}  // namespace
}  // namespace VEK::Pelora

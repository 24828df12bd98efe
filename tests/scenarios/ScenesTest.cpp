/*
 * Takes a player between the village, the forest and the lakeside and checks what each switch
 * loads, keeps, places and shows. Journeys go either through an archway, by a click or a walk as a
 * player would do it, or through TravelTo, which calls the services directly and so passes a
 * locked gate too. After each journey the tests wait for the scene before they look at its
 * characters, since the switch runs over many frames. The later tests cover the saved position,
 * the time of day, characters placed by a quest task, and switches that fail.
 */
#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "app/api/IApplicationLifecycleService.h"
#include "app/api/IEventsDispatcher.h"
#include "app/api/ISaveService.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/entities/EntityWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/SunLight.h"
#include "engine/ui/Canvas.h"
#include "support/game/GameTest.h"
#include "world/api/EntityTags.h"
#include "world/api/IGameCalendarService.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/loading/ALoadingScreenView.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace VEK::Pelora {
namespace {

using Balancing::QuestTaskBalancingAsset;
using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// An entry spot within the forest, for SceneEntrySpotId; not a scene id like kLakeside.
constexpr int kFromLakeside = 4;
/// Each archway: the scene it stands in, its name there, and the scene it leads to.
const std::vector<std::tuple<int, std::string, int>> kArchways = {{kVillage, "ExitToForest", kForest},
                                                                  {kForest, "ExitToVillage", kVillage},
                                                                  {kForest, "ExitToLakeside", kLakeside},
                                                                  {kLakeside, "ExitToForest", kForest}};

// Shared steps and lookups for the scene tests. The lookups ask the running client at each call
// and keep nothing, so they stay right across switches and restarts.
class GameScenes : public Testing::GameTest {
protected:
    static Ref<SceneObject> PlayerCharacter() { return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform(); }
    static int ActiveSceneId() { return Toolbox::Get<ISceneService>()->SceneProperties().SceneId; }

    // Finds only active characters, so those of a scene that is merely cached do not count.
    // Characters with an animation state come before the player, whatever their place in the
    // scene.
    static std::vector<std::string> CharactersInView() {
        std::vector<std::string> names;
        for (const auto& npc : Scenes::Get().FindComponents<MonoNpcAnimationState>()) names.push_back(npc->Name());
        for (const auto& player : Scenes::Get().FindAllWithTag("Player")) names.push_back(player->Name());
        return names;
    }

    static std::vector<std::string> LoadedGameScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Scenes::Get().Open()) {
            // Game scenes are told by their negative build index. Their name loses its first six
            // characters and all from the last slash on: if "village" follows those six, the slash
            // stands at 13, and 13 - 6 = 7 letters are kept.
            if (scene->BuildIndex() < 0) names.push_back(scene->Name().substr(6, scene->Name().rfind('/') - 6));
        }
        return names;
    }

    /// Steps up to the exit and clicks it.
    void Take(const std::string& exitName) {
        const auto exit = WaitForObject(exitName);
        // An exit's forward points to the side that the player comes from, so this is six units in
        // front of it.
        Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 6.0f);
        // The click below is aimed through the camera, which needs time to settle on the new
        // place.
        RunFor(2);
        ClickWorld(exit->Position() + kUp * 5.0f);
    }
};

TEST_F(GameScenes, TheOpenExitLeadsToTheForestAndComingBackReloadsNothing) {
    EnterGame();
    Photograph("village");
    EXPECT_THAT(LoadedGameScenes(), ElementsAre("village"));
    const auto villager = PlayerCharacter();
    // Disabled before the first journey. Bringing the village back from the cache must not wake
    // what was already asleep.
    const Entity asleep = DefaultWorld()->Create(Disabled{});

    // The second round starts from a cached village and forest and must go exactly like the first.
    for (int visit = 0; visit < 2; ++visit) {
        Take("ExitToForest");
        WaitForText("On the way");
        RunFor(0.5f);
        if (visit == 0) Photograph("loading");
        WaitForScene(kForest);
        if (visit == 0) Photograph("forest");
        EXPECT_THAT(CharactersInView(), UnorderedElementsAre("Forester", "PlayerCharacter"));
        EXPECT_LT(glm::distance(PlayerCharacter()->Position(), Vector3(0, 0, -23)), 0.5f);

        Take("ExitToLakeside");
        WaitForText("The gate is locked");
        RunFor(0.5f);
        if (visit == 0) Photograph("forest-locked-gate");
        // Gives a switch begun by mistake the time to show itself.
        RunFor(2);
        EXPECT_EQ(ActiveSceneId(), kForest);

        Take("ExitToVillage");
        WaitForScene(kVillage);
        RunFor(1);
        // The very same object as before the journey, which a village loaded anew could not give.
        EXPECT_EQ(PlayerCharacter(), villager);
        EXPECT_LT(glm::distance(villager->Position(), Vector3(10, 0, 26)), 0.5f);
        EXPECT_THAT(CharactersInView(), UnorderedElementsAre("Gardener", "Merchant", "PlayerCharacter"));
        // The forest stays loaded as well, behind the active village.
        EXPECT_THAT(LoadedGameScenes(), ElementsAre("village", "forest"));
        EXPECT_TRUE(DefaultWorld()->Has<Disabled>(asleep));
    }
}

TEST_F(GameScenes, BackInACachedSceneATapOnTheSameExitLeadsOutAgain) {
    EnterGame();
    Take("ExitToForest");
    WaitForScene(kForest);
    Take("ExitToVillage");
    WaitForScene(kVillage);
    RunFor(2);
    EXPECT_NEAR(PlayerCharacter()->EulerAngles().y, 180, 1);
    // Clicks from where the player has arrived. Take would first move the character, and so would
    // not show whether the exit works again from there.
    ClickWorld(WaitForObject("ExitToForest")->Position() + kUp * 5.0f);
    WaitForScene(kForest);
}

TEST_F(GameScenes, EveryArchwayLeadsOutOfAWalkThroughItOrAClickOnItsOpeningOrThePathBeyond) {
    // Points in the exit's own space, whose forward is the side that the player comes from.
    const Vector3 beyond(0, 0, -3), underThePost(2.2f, 0, 0);
    // The pass opens the gate to the lakeside; without it that archway would lead nowhere.
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    for (const auto& [scene, exitName, destination] : kArchways) {
        for (const std::string way : {"walk through", "click beyond", "click under"}) {
            SCOPED_TRACE(exitName + ", " + way);
            // A way that worked has left the player at the destination, so the next one has to
            // start by going back.
            if (ActiveSceneId() != scene) TravelTo(*this, SceneProperties{.SceneId = scene});
            const auto exit = WaitForObject(exitName);
            Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 6.0f);
            RunFor(2);
            // Worked out at each call, because the camera moves with the player: a pixel taken
            // before the second teleport would point elsewhere.
            const auto pixel = [&](Vector3 local) {
                return Vector2(Camera::Current()->WorldToScreenPoint(exit->TransformPoint(local)));
            };
            if (way == "walk through") {
                // From two units in front of the arch to three behind it, so that the walk crosses
                // the opening.
                hands.Drag(pixel({0, 0, 2}), pixel(beyond));
            } else {
                // Where a walk through the archway ends, at the end of the path.
                Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 0.5f);
                RunFor(2);
                if (scene == kForest && exitName == "ExitToVillage" && way == "click beyond")
                    Photograph("forest-standing-in-the-archway");
                hands.Click(pixel(way == "click beyond" ? beyond : underThePost));
            }
            WaitForScene(destination);
        }
    }
}

TEST_F(GameScenes, FromTheWayUpToAnArchwayAClickOnWhatIsSeenOfItLeadsOut) {
    // In the exit's own space, whose forward is the side that the player comes from.
    const std::pair<std::string, Vector3> points[] = {{"the ground under the arch", {0, 0, 0}},
                                                      {"the opening", {0, 1.8f, 0}},
                                                      {"the beam", {0, 4.6f, 0}},
                                                      {"the path a few steps on", {0, 0, -5}}};
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    for (const auto& [scene, exitName, destination] : kArchways) {
        // Four points on each of four archways: sixteen journeys.
        for (const auto& [what, local] : points) {
            SCOPED_TRACE(exitName + ", " + what);
            if (ActiveSceneId() != scene) TravelTo(*this, SceneProperties{.SceneId = scene});
            const auto exit = WaitForObject(exitName);
            Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 6.0f);
            RunFor(2);
            if (what == "the opening") Photograph("exit-approach-" + std::to_string(scene) + "-" + exitName);
            // The points are given in the exit's own space, so the same four fit archways that
            // face different ways.
            ClickWorld(exit->TransformPoint(local));
            WaitForScene(destination);
        }
    }
}

TEST_F(GameScenes, AClickOnThePathBeyondAnArchwayWhereItLeavesTheScreenLeadsOut) {
    // The exit; a point on the middle of the path where it bends away, far on, in the exit's own space.
    const std::vector<std::tuple<int, std::string, int, Vector3>> exits = {
        {kVillage, "ExitToForest", kForest, {-4.3f, 0, -22}}, {kForest, "ExitToLakeside", kLakeside, {6.2f, 0, -22}}};
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    for (const auto& [scene, exitName, destination, bend] : exits) {
        for (const std::string where : {"at the top of the screen", "on the bend"}) {
            SCOPED_TRACE(exitName + ", " + where);
            if (ActiveSceneId() != scene) TravelTo(*this, SceneProperties{.SceneId = scene});
            const auto exit = WaitForObject(exitName);
            Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 6.0f);
            RunFor(3);
            const Ref<Camera> camera = Camera::Current();
            Vector2 pixel(camera->WorldToScreenPoint(exit->TransformPoint(bend)));
            if (where == "at the top of the screen") {
                // Takes the column of the path five units behind the arch, but a row 40 pixels
                // below the upper edge. Rows count from the bottom: on a screen 600 high this is
                // 560.
                pixel = Vector2(camera->WorldToScreenPoint(exit->TransformPoint({0, 0, -5})));
                pixel.y = camera->PixelSize().y - 40;
                Photograph("exit-path-at-the-edge-" + exitName);
            }
            // A bend outside the picture could not be clicked, and the wait for the scene would
            // then fail for a reason that has nothing to do with the exit.
            ASSERT_LT(pixel.y, camera->PixelSize().y) << "the bend is on the screen";
            hands.Click(pixel);
            WaitForScene(destination);
        }
    }
}

TEST_F(GameScenes, TheStickerOpensTheLakeside) {
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    TravelTo(*this, {.SceneId = kForest, .SceneEntrySpotId = kFromLakeside});
    Photograph("forest-open-gate");
    // With the sticker the gate has no lock to be found.
    EXPECT_FALSE(Scenes::Get().FindObject("ExitToLakeside/Lock"));
    Take("ExitToLakeside");
    WaitForScene(kLakeside);
    Photograph("lakeside");
    Take("ExitToForest");
    WaitForScene(kForest);
    // Whoever comes from the lakeside arrives at the far end of the forest, at z 23, and not at z
    // -23 as from the village.
    EXPECT_LT(glm::distance(PlayerCharacter()->Position(), Vector3(3, 0, 23)), 0.5f);
}

TEST_F(GameScenes, TheCacheKeepsOnlyWhatItHasRoomForAndWhatMayBeKept) {
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    const auto switcher = Toolbox::Get<ISceneSwitchService>();
    Await(switcher->SetSceneCacheCapacity(1));
    // Belongs to the village, which is active now, and has to go when that scene is dropped.
    const Entity ofTheVillage = DefaultWorld()->Create();

    TravelTo(*this, {.SceneId = kForest});
    // The forest takes the only place in the cache, so the village is unloaded. The flag concerns
    // the lakeside itself, which must not be kept when it is left in turn.
    TravelTo(*this, {.SceneId = kLakeside, .ShouldAvoidCaching = true});
    EXPECT_THAT(LoadedGameScenes(), ElementsAre("forest", "lakeside"));
    EXPECT_FALSE(DefaultWorld()->Exists(ofTheVillage));

    TravelTo(*this, {.SceneId = kVillage});
    // The lakeside is gone, the forest has kept its place, and the village was loaded anew and
    // therefore comes last.
    EXPECT_THAT(LoadedGameScenes(), ElementsAre("forest", "village"));
    EXPECT_THAT(CharactersInView(), UnorderedElementsAre("Gardener", "Merchant", "PlayerCharacter"));

    Await(switcher->SetSceneCacheCapacity(0));
    Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
    // Two requests in the same step: the first is carried out, the second dropped.
    DefaultWorld()->Create(SceneSwitchRequest{kForest});
    DefaultWorld()->Create(SceneSwitchRequest{kLakeside});
    // Lets the first request be taken up, so that the call below meets a switch under way.
    Step();
    switcher->SwitchSceneAsync({.SceneId = kVillage});
    WaitForScene(kForest);
    // Time enough for a dropped request to show if it were carried out after all.
    RunFor(2);
    EXPECT_THAT(LoadedGameScenes(), ElementsAre("forest")) << "later requests are dropped";
    EXPECT_THAT(CharactersInView(), UnorderedElementsAre("Forester", "PlayerCharacter"));
}

TEST_F(GameScenes, AKilledClientComesBackWhereItWasUnlessThatIsLongAgoOrBarred) {
    // Puts the character at a given spot and takes the focus from the application, which is what
    // makes the client save the position. The facing is always 90 degrees.
    const auto leaveAt = [this](int sceneId, Vector3 position) {
        TravelTo(*this, {.SceneId = sceneId, .CharacterPosition = {{sceneId, position, {0, 90, 0}}}});
        Application::Get().NotifyFocus(false);
    };
    EnterGame();
    leaveAt(kForest, {2, 0, -20});
    // The first 29 characters end right after "x":, so the comparison does not depend on how the
    // coordinates are written.
    EXPECT_EQ(Toolbox::Get<ISaveService>()->GetString("LAST_PLAYER_POSITION").substr(0, 29),
              R"({"SceneId":2,"Position":{"x":)");
    Clock::Advance(500);
    EnterGame();
    EXPECT_EQ(ActiveSceneId(), kForest);
    EXPECT_LT(glm::distance(PlayerCharacter()->Position(), Vector3(2, 0, -20)), 0.2f);
    EXPECT_NEAR(PlayerCharacter()->EulerAngles().y, 90, 0.1f);

    // 500 was still recent enough. Another 100 is too much only if the age counts from the time of
    // leaving, so coming back in between must not renew it.
    Clock::Advance(100);
    EnterGame();
    EXPECT_EQ(ActiveSceneId(), kVillage);

    // TravelTo gets in without the sticker, but a restart has to check for it and falls back to
    // the village.
    leaveAt(kLakeside, {-16, 0, -14});
    EnterGame();
    EXPECT_EQ(ActiveSceneId(), kVillage) << "the lakeside needs its sticker";

    Toolbox::Get<ISaveService>()->SetString("LAST_PLAYER_POSITION", "{broken");
    // Writes the broken text out, so that the next start really reads it.
    Toolbox::Get<ISaveService>()->Save();
    EnterGame();
    // The unreadable position is reported, but the game has been entered all the same.
    EXPECT_THAT(TakeErrors(), HasSubstr("JsonError"));
}

TEST_F(GameScenes, TheSavedPositionReachesTheDiskWithNoLaterFlush) {
    EnterGame();
    // Sends the event alone and calls no Save: whoever handles it has to write the position out
    // itself.
    Toolbox::Get<IEventsDispatcher>()->SendEvent<ApplicationDidExitForegroundEvent>();
    const std::string written = Toolbox::Get<ISaveService>()->GetString("LAST_PLAYER_POSITION");
    // Without this, two empty strings would pass as equal below.
    ASSERT_NE(written, "");
    EnterGame();
    EXPECT_EQ(Toolbox::Get<ISaveService>()->GetString("LAST_PLAYER_POSITION"), written);
}

TEST_F(GameScenes, TheVillageFollowsTheDayWhichAReconnectionSetsAnew) {
    EnterGame();
    const auto calendar = Toolbox::Get<IGameCalendarService>();
    const auto sun = Scenes::Get().FindComponent<SunLight>();
    EXPECT_NEAR(calendar->HourForPresentation(), 8, 1);
    RunFor(5);
    Photograph("village-morning");
    EXPECT_FALSE(Scenes::Get().FindObject("NightLights"));

    // Moves the server's time only; the client learns of it when it connects again.
    server.SkipTime(200);
    // Counted before the connection is cut, so that the wait below can tell a new request from the
    // old ones.
    const int sceneRequests = server.CountOf(CommandCode::SceneInfo);
    server.ResetSockets();
    WaitFor(
        "the evening",
        [&] { return calendar->HourForPresentation() > 18 && server.CountOf(CommandCode::SceneInfo) > sceneRequests; },
        10);
    RunFor(5);
    Photograph("village-evening");
    // The evening sun is clearly more red than blue.
    EXPECT_GT(sun->Color().r, sun->Color().b + 0.3f);

    RunFor(60);
    Photograph("village-night");
    EXPECT_TRUE(Scenes::Get().FindObject("NightLights"));
    EXPECT_LT(Global<Atmosphere>().fogColor.g, 0.3f);
    TakeErrors();  // of the lost connection
}

TEST_F(GameScenes, TheCurrentTaskPlacesCharactersBeforeTheirPreferencesDo) {
    EnterGame();
    // The locations of this active task are replaced below, before any journey on which they are
    // to be applied.
    const auto task = Toolbox::Get<IQuestService>()->GetAllActiveTasks().front();
    const auto atTheStall = Load<ScriptableNpcLocation>("world/locations#atTheStall");
    const auto waving = MakeOwned<ScriptableNpcAnimationState>();
    // The forester takes the merchant's place, and the gardener is hidden before a later entry can place her.
    const_cast<std::vector<QuestTaskBalancingAsset::CharacterLocation>&>(task->CharacterLocations()) = {
        {.CharacterId = 3, .ScriptableNpcLocation = atTheStall, .ScriptableNpcAnimationState = waving},
        {.CharacterId = 1, .ShouldHideCharacter = true},
        {.CharacterId = 1, .ScriptableNpcLocation = Load<ScriptableNpcLocation>("world/locations#byTheFarm")}};

    TravelTo(*this, {.SceneId = kForest});
    // The forester is missing here because the task has placed him in the village.
    EXPECT_THAT(CharactersInView(), ElementsAre("PlayerCharacter"));
    TravelTo(*this, {.SceneId = kVillage});
    // The merchant has lost her place to the forester. The gardener stays hidden, as the first
    // entry for a character decides and her second one is passed over.
    EXPECT_THAT(CharactersInView(), UnorderedElementsAre("Forester", "PlayerCharacter"));
    EXPECT_EQ(WaitForObject("AtTheStall/Forester")->GetComponent<MonoNpcAnimationState>()->GetAnimationState(),
              waving.Get());
}

TEST_F(GameScenes, TheLoadingScreenSaysWhatItsNumberIs) {
    EnterGame();
    const std::string id = std::to_string(Toolbox::Get<IPlayerService>()->PlayerId());
    Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
    RunFor(0.5f);
    // The label has to stand with the number, which would mean nothing to a player by itself.
    EXPECT_TRUE(IsShown("Player no. " + id));
    Photograph("loading-screen");
}

TEST_F(GameScenes, AnExitWhoseLoadingScreenFailsHidesItAndLetsThePlayerGoOn) {
    EnterGame();
    // Without its canvas the view fails after it has been activated.
    Scenes::Get().FindComponent<ALoadingScreenView>(Search::IncludeInactive)->GetComponent<Canvas>()->DestroyNow();
    Take("ExitToForest");
    RunFor(3);
    EXPECT_THAT(TakeErrors(), HasSubstr("Canvas"));
    // The failed switch leaves the player in the village with the loading screen gone.
    WaitForScene(kVillage);
}

TEST_F(GameScenes, ASwitchThatFailsIsFatalRatherThanAnEndlessLoadingScreen) {
    EnterGame();
    // No scene has this id, so the switch fails after it has been asked for. The id must appear
    // both on the screen and in the errors.
    DefaultWorld()->Create(SceneSwitchRequest{77});
    WaitForText("77");
    EXPECT_THAT(TakeErrors(), HasSubstr("id 77 not found"));
}

TEST_F(GameScenes, ASceneStateThatDoesNotComeIsAskedForAgainAndARefusalIsFatal) {
    server.IgnoreRequest(CommandCode::SceneInfo);
    EnterGame();
    // One request that was ignored and one repeated, with which the game was entered.
    EXPECT_EQ(server.CountOf(CommandCode::SceneInfo), 2);
    TakeErrors();

    server.ForceStatus(CommandCode::SceneInfo, StatusCode::InvalidSceneId);
    // StartClient rather than EnterGame: after a refusal the game is not entered, and only the
    // fatal message can be waited for.
    StartClient();
    WaitForText("InvalidSceneId");
    TakeErrors();
}

}  // namespace
}  // namespace VEK::Pelora

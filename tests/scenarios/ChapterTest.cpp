/*
 * Plays one chapter from the name prompt to the closing bell, in English and again in German, by
 * pointer and keys. Play calls the stage methods in story order, and each stage starts from the
 * place, goods and quest state that the one before it left. The stages are put together from small
 * moves that walk, tap, press a button, or wait for a text, a task or a scene. Pictures are taken
 * on the way, and quest markers are compared with the quest service at many of the stops. The
 * restart in the middle and the stored player at the end check that progress reaches the server.
 */
#include "SampleWorld.h"
#include "app/api/IEventsDispatcher.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/markers/CharacterQuestIndicator.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "farming/merchants/MerchantItem.h"
#include "farming/minigame/MinigameUi.h"
#include "fuzz/FrameInputs.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "tutorial/api/TutorialEndEvent.h"

namespace VEK::Pelora {
namespace {

/// Plays by pointer and keys alone. It looks at the game only to know where to click.
class Chapter : public Testing::GameTest {
protected:
    /// Played in German, the chapter waits for the German texts and keeps its pictures beside the English ones.
    bool isGerman = false;

    // Reads isGerman at each call, so the flag has to be set before Play starts.
    std::string In(const char* english, const char* german) const { return isGerman ? german : english; }
    std::string Picture(const std::string& name) const { return isGerman ? name + "-german" : name; }

    /// Taps the ground ahead, again and again, until the place is a few steps away.
    void WalkTo(Vector3 place) {
        // Straight-line distance to the place, not the length of the way.
        constexpr float kNear = 8;
        // Each leg is one click and 0.7 of running, so 40 clicks that do not come near enough, 28
        // in all, end the walk with an exception.
        for (int leg = 0; glm::distance(PlayerPosition(), place) > kNear; ++leg) {
            if (leg == 40) throw std::runtime_error("The player does not get there");
            // The way is calculated anew from where the player stands at this moment, so a leg
            // that fell short or went astray is made up for by the next.
            ClickWorld(NextStepTo(place));
            RunFor(0.7f);
        }
        // The loop ends while the last leg may still be under way. This lets it finish, so that
        // the clicks that follow do not meet a moving view.
        RunFor(1.2f);
    }

    /// A point of the way there on which the pointer meets nothing but the ground.
    static Vector3 NextStepTo(Vector3 place) {
        // The path has to hold at least one point, as way.at(0) throws on an empty one.
        const std::vector<Vector3> way = NavigationQuery::CalculatePath(PlayerPosition(), place);
        // The stride of 7 is tried first, then lengths ever further from it on both sides, until
        // one gives a point that is free to click.
        for (const float stride : {7.0f, 6.0f, 8.0f, 5.0f, 9.0f, 4.0f, 10.0f, 3.0f, 11.0f}) {
            Vector3 point = way.at(0);
            float left = stride;
            // Spends the stride along the corners of the way. With corners 0, 4 and 6 apart and a
            // stride of 7, the first costs nothing, the second leaves 3, and the point stops 3
            // along the last piece. A way shorter than the stride gives its last corner.
            for (const Vector3& corner : way) {
                const Vector3 reached = MoveTowards(point, corner, left);
                // The exchange moves the point on and hands back its old position, so the distance
                // is that of the step just made.
                left -= glm::distance(std::exchange(point, reached), reached);
            }
            const Vector2 pixel(Camera::Main()->WorldToScreenPoint(point));
            // A click on an interactable object would select it instead of moving the player, so
            // the ray looks at that layer alone.
            const bool isCovered =
                Raycast(Camera::Main()->ScreenPointToRay(pixel), 200, LayerMask::Of(LayerNamed("Interactable")))
                    .has_value();
            if (!isCovered && !Ui::IsOverUi(pixel)) return point;
        }
        throw std::runtime_error("There is no ground to tap");
    }

    // Walks near the object and clicks 1.5 above its origin, to meet its body and not the ground
    // at its feet. The position is read before the walk, so the object has to stay where it is.
    void Tap(const std::string& spot) {
        const Vector3 place = WaitForObject(spot)->Position();
        WalkTo(place);
        ClickWorld(place + kUp * 1.5f);
    }

    // For objects whose tap opens a menu: Do("Merchant", "TradeButton") presses
    // "ContextMenu/TradeButton". Where the tap itself starts a talk, Tap is enough.
    void Do(const std::string& spot, const std::string& action) {
        Tap(spot);
        Press("ContextMenu/" + action);
    }

    /// Reads, takes first choices and rewards, until the player has been free for a moment.
    void ReadOn() {
        // Without this wait the free frames could add up before the first dialog has opened, and
        // the method would return with nothing read. It may therefore be called only after
        // something that takes the player's freedom to walk.
        WaitFor("something to happen", [] { return !CanWalk(); });
        int freeFrames = 0;
        WaitFor(
            "the dialogs to end",
            [&] {
                // The level-up dialog wants a slot chosen before its reward can be taken, so it is
                // handled apart from the plain buttons below.
                if (hands.Find("LevelUpDialog/Hint")) {
                    Press("LevelUpDialog/Slot1");
                    Press("TakeReward");
                }
                for (const char* button : {"AcceptRewards", "Choices/Choice", "MoreArrow"}) {
                    if (!hands.Find(button)) continue;
                    // A button is looked up again after a short pause, because the dialog may have
                    // moved on and taken it away meanwhile.
                    RunFor(0.3f);
                    if (hands.Find(button)) hands.Click(button);
                }
                // One frame without the freedom to walk sets the count back to 0, so a short gap
                // between two dialogs does not pass for the end.
                freeFrames = CanWalk() ? freeFrames + 1 : 0;
                // The closing text ends the wait at once, even though the player may not be free
                // to walk at that point.
                return freeFrames > 180 || IsShown(In("The bell rings", "Die Glocke läutet"));
            },
            90);
    }

    /// The arrow over a character stands above the character's quest marker, which it would hide.
    static void ExpectTheArrowClearOfTheMarkers(const SceneObject& hint, const std::string& picture) {
        // Joins the world bounds of all meshes below the object into one box. Without any mesh
        // there is no box, and the caller skips the pair.
        const auto boundsOf = [](const SceneObject& object) {
            std::optional<Bounds> bounds;
            for (const Ref<MeshRenderer>& mesh : object.GetComponentsInChildren<MeshRenderer>()) {
                bounds ? bounds->Encapsulate(mesh->WorldBounds()) : void(bounds = mesh->WorldBounds());
            }
            return bounds;
        };
        const std::optional<Bounds> arrow = boundsOf(hint);
        for (const Ref<CharacterQuestIndicator>& indicator : Scenes::Get().FindComponents<CharacterQuestIndicator>()) {
            const Ref<SceneObject> holder = indicator->GetSceneObject()->FindDescendant("QuestMarker");
            const std::optional<Bounds> marker = holder ? boundsOf(*holder) : std::nullopt;
            // Only a marker within 1 of the arrow on the ground plane can be hidden by it. An
            // arrow at x 3 is compared with a marker at x 3.5 and the same z, but not with one at
            // x 5.
            if (!arrow || !marker ||
                glm::distance(Vector2(arrow->center.x, arrow->center.z), Vector2(marker->center.x, marker->center.z)) >
                    1) {
                continue;
            }
            EXPECT_GT(arrow->Min().y, marker->Max().y) << "the arrow hides the marker, " << picture;
        }
    }

    /// A character's marker calls the player over, as a new or finished quest does, exactly when one of the tasks
    /// that the journal and the quest message show is ready to be done in a conversation with that character: a talk,
    /// or a give whose progress is full. The markers of every other task show it as still under way.
    static void ExpectTheMarkersToSayWhatTheJournalSays(const std::string& when) {
        const auto quests = Toolbox::Get<IQuestService>();
        for (const auto& task : quests->GetAllActiveTasks()) {
            const QuestTaskInfo progress = quests->GetQuestTaskInfo(task->Id());
            // A task without a target amount is ready by its flag alone. With one, progress counts
            // too: 3 of 5 is not ready, 5 of 5 is.
            const bool isReady = task->State().CanBeCompletedViaCompleteQuestTaskMessage &&
                                 (!progress.HasTargetAmount() || progress.CurrentAmount >= progress.TargetAmount);
            for (const auto& offer : task->Conversations()) {
                const bool callsOver =
                    offer.Indicator == QuestIndicatorType::Finished || offer.Indicator == QuestIndicatorType::New;
                // Compared for equality, so a marker that calls too early fails just like one that
                // does not call when it should.
                EXPECT_EQ(callsOver, isReady)
                    << when << ": task " << task->Id() << " at " << progress.CurrentAmount << "/"
                    << progress.TargetAmount << ", character " << offer.CharacterId << "'s marker";
                const auto shown = quests->GetQuestIndicatorForCharacter(offer.CharacterId);
                // Only the ready case is checked against the marker the character really shows.
                // When this task is not ready, another one may still rightly call the player to
                // the same character.
                if (isReady) {
                    const bool isCalled = shown && (shown->Indicator == QuestIndicatorType::Finished ||
                                                    shown->Indicator == QuestIndicatorType::New);
                    EXPECT_TRUE(isCalled) << when << ": character " << offer.CharacterId << " for task " << task->Id();
                }
            }
        }
    }

    /// Waits for the tutorial's advice, and taps what its arrow points at.
    void Follow(const std::string& advice, const std::string& picture) {
        // The advice can be up while the player is still held, and the walk below would then come
        // to nothing.
        WaitFor("the advice '" + advice + "'", [&] { return IsShown(advice) && CanWalk(); });
        RunFor(1);
        Photograph(Picture("tutorial-" + picture));
        ExpectTheMarkersToSayWhatTheJournalSays("at the advice '" + advice + "'");
        // The callers go on to press a button of this menu, so it is left open and nothing else is
        // tapped.
        if (hands.Find("ContextMenu/Row")) return;  // the spot is still selected
        const Ref<SceneObject> arrow = WaitForObject("Hint/Arrow");
        const Vector3 tip = arrow->Position();
        ExpectTheArrowClearOfTheMarkers(*arrow, picture);
        WalkTo({tip.x, 0, tip.z});
        // The arrow floats over its target, so the click height is capped: a tip at 3.5 is clicked
        // at 2, a tip at 1.2 at 1.2.
        ClickWorld({tip.x, std::min(tip.y, 2.0f), tip.z});
    }

    /// Waits for the task, and shows the screen as it is then.
    void Reach(int taskId) {
        WaitFor("task " + std::to_string(taskId),
                [=] { return Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskId).IsActive; });
        RunFor(1);
        Photograph(Picture("chapter-" + std::to_string(taskId)));
        ExpectTheMarkersToSayWhatTheJournalSays("at task " + std::to_string(taskId));
    }

    // Expects the shop to be open. Selects the rows of the resource on the given tab and closes
    // the deal; with all set, the slider is first dragged 400 to the right, otherwise the amount
    // stays as the shop proposes it.
    void Trade(const std::string& tab, int resourceId, bool all) {
        Press(tab);
        RunFor(1);
        // The rows are used without a check, so the tab has to be filled by now, which the pause
        // above allows for.
        for (const auto& ware : hands.Find("Goods/Rows")->GetComponentsInChildren<MerchantItem>()) {
            if (ware->TradeItem()->TypeId == resourceId)
                hands.Click(Ui::ScreenPositionOf(ware->GetSceneObject()).value());
        }
        RunFor(1);
        if (all) hands.Drag(hands.PositionOf("AmountSlider"), hands.PositionOf("AmountSlider") + Vector2(400, 0));
        Press("Deal");
        RunFor(1);
    }

    // The minigame's view is the only signal used: its appearance is the start, its disappearance
    // the end. It is looked up at each check, because it goes away while this method waits.
    void WinThePendulum() {
        const auto pendulum = [] { return Scenes::Get().FindComponent<MinigameUi>(); };
        WaitFor("the pendulum", [&] { return static_cast<bool>(pendulum()); });
        WaitFor("the pendulum's end", [&] {
            const auto view = pendulum();
            // Clicks only while the phase lies between 0.48 and 0.52, and does so again on later
            // swings until the view is gone.
            if (view && !view->Paused() && std::abs(view->Phase() - 0.5f) < 0.02f) hands.Click(Vector2(400, 400));
            return !view;
        });
    }

    // Returns only after the new scene is up, so the next step can look for its objects.
    void Travel(const std::string& exit, int sceneId) {
        Tap(exit);
        WaitForScene(sceneId);
        RunFor(1);
    }

    void Arrive() {
        StartClient();
        WaitForText(In("Type your name", "Gib deinen Namen ein"));
        RunFor(1);
        hands.Type("Robin");
        WaitForText(In("A fine name!", "Ein schöner Name!"));
        Press("ConfirmName");

        WaitForText(In("You must be the new farmer", "Du übernimmst also den alten Hof"));
        RunFor(1);
        Photograph(Picture("tutorial-greeting"));
        hands.Click(Vector2(900, 400));
        WaitForText(In("Click the ground", "Klicke auf den Boden"));
        RunFor(1);
        Photograph(Picture("tutorial-walk"));
        // The player still stands at the starting point, so the click that dismissed the greeting
        // did not also count as a click on the ground.
        EXPECT_LT(glm::distance(PlayerPosition(), {-7, 0, -3}), 0.1f) << "the cover took the tap";
        ClickWorld({0, 0, -6});
        Follow(In("That is Rosalie", "Das ist Rosalie"), "talk");
        ReadOn();
    }

    void RepairTheFarm() {
        // The same advice comes twice, once for each load of wood, so only the picture's name
        // tells the rounds apart.
        for (const char* picture : {"gather", "gather-more"}) {
            Follow(In("The roof needs", "Für das Dach brauchst du"), picture);
            Press("ContextMenu/ChopButton");
            ReadOn();
        }
        Follow(In("That is enough wood", "Das Holz reicht"), "repair");
        for (const char* button : {"ContextMenu/RepairButton", "UnlockDialog/Confirm"}) Press(button);
        Follow(In("Go and tell Rosalie", "Erzähl es Rosalie"), "report");
        ReadOn();
    }

    // Each piece of advice appears in answer to the action before it, so the order of well, hoe,
    // seeds and water cannot be changed.
    void PlantCarrots() {
        Follow(In("Seeds are thirsty", "Samen haben Durst"), "well");
        Press("ContextMenu/DrawWaterButton");
        Follow(In("plow it with the hoe", "pflüge es mit der Hacke"), "plow");
        Press("ContextMenu/PlowButton");
        Follow(In("sow your carrot seeds", "säe deine Karottensamen"), "sow");
        // Sowing takes three presses: the menu entry, the seed in the list, and the confirmation.
        for (const char* button : {"ContextMenu/SowButton", "Seed", "SowSeed"}) Press(button);
        Follow(In("Now water the field", "Gieße jetzt das Feld"), "water");
        Press("ContextMenu/WaterButton");
        ReadOn();
    }

    void Harvest() {
        int tutorialEnds = 0;
        // Declared after the counter and so destroyed before it, as the callback registered with
        // this object holds the counter by reference.
        const Owned<Object> listening = MakeOwned<Object>();
        Toolbox::Get<IEventsDispatcher>()->AddListener<TutorialEndEvent>({listening.Get(), [&] { ++tutorialEnds; }});
        RunFor(15);
        Follow(In("Water again when", "Gieße trockene Erde nach"), "rewater");
        Press("ContextMenu/RewaterButton");
        ReadOn();
        RunFor(25);
        Follow(In("Harvest once", "Ernte, sobald"), "harvest");
        Press("ContextMenu/HarvestButton");
        ReadOn();

        Follow(In("Your first harvest", "Deine erste Ernte"), "finish");
        // The end of the tutorial must be announced by the last talk, not by the harvest itself,
        // and exactly once.
        EXPECT_EQ(tutorialEnds, 0);
        ReadOn();
        EXPECT_EQ(tutorialEnds, 1);
        EXPECT_FALSE(Scenes::Get().FindObject("FirstHarvestStep"));
        EXPECT_TRUE(IsShown(In("The red journal", "Das rote Tagebuch")));
    }

    void GoToMarket() {
        Reach(401);
        Do("Merchant", "TalkButton");
        ReadOn();
        Reach(402);
        Do("Merchant", "TradeButton");
        Trade("SellTab", kCarrot, true);
        Trade("BuyTab", kPumpkinSeeds, false);
        Press("LeaveShop");
        // Both deals are made in one visit to the shop, so the next task waited for is the one
        // that follows them both.
        Reach(404);
        Do("Merchant", "TalkButton");
        ReadOn();
    }

    void DeepenTheWell() {
        Reach(501);
        for (const char* rock : {"Stone202", "Stone201"}) {
            Do(rock, "MineButton");
            ReadOn();
        }
        Reach(502);
        Do("Buildings/Well", "UpgradeButton");
        Press("UpgradeDialog/Confirm");
        Reach(503);
        // No menu button is pressed here: the tap alone starts the talk that ReadOn waits for.
        Tap("Gardener");
        ReadOn();
    }

    void WinTheForesterOver() {
        Reach(601);
        Travel("ExitToForest", kForest);
        Photograph(Picture("chapter-forest"));
        Tap("Forester");
        ReadOn();
        Reach(602);
        for (const char* hive : {"Honey602", "Honey601"}) {
            Do(hive, "GatherButton");
            WinThePendulum();
            ReadOn();
            // Checked after each hive, so the markers are compared at more than one state of the
            // progress.
            ExpectTheMarkersToSayWhatTheJournalSays(std::string("after the hive ") + hive);
        }
        Reach(603);
        // Brings the forester into view for the picture before the tap opens the talk.
        WalkTo(WaitForObject("Forester")->Position());
        Photograph(Picture("chapter-603-forester"));
        Tap("Forester");
        ReadOn();
    }

    void BringTheBellHome() {
        Reach(701);
        Travel("ExitToLakeside", kLakeside);
        Photograph(Picture("chapter-lakeside"));
        Do("LakeChest", "OpenButton");
        ReadOn();
        Reach(702);
        // The way home leads back through the forest, so two exits are taken one after the other.
        Travel("ExitToForest", kForest);
        Travel("ExitToVillage", kVillage);
        Tap("Gardener");
        ReadOn();

        WaitForText(In("The bell rings", "Die Glocke läutet"));
        RunFor(1);
        Photograph(Picture("chapter-end"));
        hands.Click(Vector2(640, 360));
        WaitForScene(kVillage);
    }

    void Play() {
        Arrive();
        RepairTheFarm();
        PlantCarrots();

        // Starts the client again with a sown and watered field. Harvest then works only if field,
        // tutorial and quests come back from what was stored.
        StartClient();
        WaitForScene(kVillage);
        ExpectMirrorEqualsServer();

        Harvest();
        GoToMarket();
        DeepenTheWell();
        WinTheForesterOver();
        BringTheBellHome();

        ExpectMirrorEqualsServer();
        // These totals belong to the whole chapter. A quest added to it, or other rewards, change
        // them.
        EXPECT_EQ(StoredPlayer().finishedQuests.size(), 7u);
        EXPECT_EQ(StoredPlayer().level, 4);
    }
};

TEST_F(Chapter, IsPlayedFromTheNameToTheBellWithOneRestart) {
    Play();

    // PELORA_RECORD_FRAMES=tests/fuzz/frames renews the seeds of the frames fuzzer.
    if (const char* folder = std::getenv("PELORA_RECORD_FRAMES")) Testing::WriteFrameInputs(folder, server.Requests());
}

TEST_F(Chapter, IsPlayedInGermanAsInEnglish) {
    // The variable sets the language of the game, the flag that of the expected texts, so they go
    // together. The local is kept for the whole test because Play starts the client twice.
    const auto language = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    isGerman = true;
    Play();
}

}  // namespace
}  // namespace VEK::Pelora

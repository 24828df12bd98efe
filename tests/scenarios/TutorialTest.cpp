/*
 * Plays the tutorial in a running game and checks which step objects lie in the scenes and whether
 * the player can walk. The step tests enter at a chosen task, complete it through the server or
 * switch scenes, and count what remains. The cover tests instead spawn small behaviour trees
 * written as text. The last test taps its way through the ending and then restarts the game to see
 * what stays.
 */
#include "SampleWorld.h"
#include "app/api/IEventsDispatcher.h"
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Camera.h"
#include "net/api/ISendNetworkMessage.h"
#include "support/GraphProbes.h"
#include "support/game/GameTest.h"
#include "tutorial/steps/ITutorialService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/api/SceneSwitchEvents.h"

namespace {

using namespace VEK::Pelora;

class TutorialTest : public Testing::GameTest {
protected:
    void EnterAtTask(int taskId, const std::function<void(Player&)>& arrange = {}) {
        playsTutorial = true;
        EnterGame([&](Player& player) {
            // The quest is the task's number divided by 100: 203 opens quest 2 with quest 1
            // finished, and 702 opens quest 7 with 1 to 6 finished. The caller's arrange runs
            // last, so it can still change this.
            player.openQuests = {{taskId / 100, {taskId}}};
            for (int quest = 1; quest < taskId / 100; ++quest) player.finishedQuests.insert(quest);
            if (arrange) arrange(player);
        });
    }

    /// As a conversation does it.
    void Complete(int taskId) {
        const auto response = Await(
            Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(CompleteQuestTaskMessage::Create(taskId)));
        Toolbox::Get<IQuestService>()->UpdateQuestProgress(response.quest());
        Toolbox::Get<IQuestService>()->UpdateQuestProgress(response.newquest());
    }

    void SwitchTo(int sceneId) {
        Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = sceneId}));
        WaitForScene(sceneId);
        RunFor(1);
    }

    /// Also those that lie inactive in a cached scene.
    static std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& root : Scenes::Get().AllRoots()) {
            if (root->Name().ends_with("Step") && root->GetComponent<GraphOwner>()) steps.push_back(root->Name());
        }
        return steps;
    }
};

TEST_F(TutorialTest, RestartingResumesAtTheCurrentTaskAndLeavingTheSceneRemovesTheStep) {
    for (const auto& [task, advice] : {std::pair(201, "The roof needs"), std::pair(203, "Go and tell Rosalie")}) {
        EnterAtTask(task);
        WaitForText(advice);
        SwitchTo(kForest);
        EXPECT_TRUE(Steps().empty());
        SwitchTo(kVillage);
        EXPECT_TRUE(IsShown(advice));
        // Coming back must not put a second step beside one that lies in the cached scene.
        EXPECT_EQ(Steps().size(), 1u);
    }
}

TEST_F(TutorialTest, AStepThatIsStillLoadingAtASceneSwitchIsNeverPlaced) {
    EnterAtTask(203);
    const auto tutorial = Toolbox::Get<ITutorialService>();
    RunFor(1);
    Complete(203);
    // Running without an active tutorial means that the next step is still loading. No frames are
    // run between Complete and this check, and the ASSERT ends the test if that moment was missed.
    ASSERT_TRUE(tutorial->IsRunning() && !tutorial->ActiveTutorial());
    // Only the event is sent, with no real switch, so it alone must stop the loading; the second
    // half repeats this with a real switch.
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<WillSwitchToSceneEvent>());
    RunFor(1);
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_TRUE(Steps().empty());

    EnterAtTask(203);
    RunFor(1);
    Complete(203);
    SwitchTo(kForest);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(CanWalk());
}

TEST_F(TutorialTest, ACoverWhoseGraphWentAwayMeanwhileIsNotShown) {
    EnterGame();
    const std::string blocker =
        "BehaviourTreeOwner: [BlockScreenInputNode: {InScreenCoverDialogGuid: {asset: ScriptableViewGuid, _viewGuid: "
        "\"" +
        GuidOf("tutorial/cover") + "\"}}]";
    const auto gone = Spawn(blocker);
    gone->GetComponent<GraphOwner>()->StartBehaviour();
    // Deactivating the object keeps the cover away, whereas stopping the graph of an active
    // object, as below, still leaves the player blocked. That half comes last because its cover
    // stays up.
    gone->SetActive(false);
    RunFor(0.5f);
    EXPECT_TRUE(CanWalk());

    const auto stopped = Spawn(blocker)->GetComponent<GraphOwner>();
    stopped->StartBehaviour();
    stopped->StopBehaviour();
    RunFor(0.5f);
    EXPECT_FALSE(CanWalk());
}

TEST_F(TutorialTest, ACoverCountsOnlyTheTapsThatComeWhileItIsAwaited) {
    EnterGame();
    Register<Testing::Note>();
    Spawn(
        "BehaviourTreeOwner: [BlockScreenInputNode: {InScreenCoverDialogGuid: {asset: ScriptableViewGuid, _viewGuid: "
        "\"" +
        GuidOf("tutorial/cover") +
        "\"}, OutScreenCover: $cover}, Wait: 1, Repeat: [WaitUntil: {WasCoverDialogClickedNode: $cover}, Note: tap]]")
        ->GetComponent<GraphOwner>()
        ->StartBehaviour();
    RunFor(0.5f);
    // This click falls into the one-second Wait, so it must leave no note even after the graph has
    // begun to wait for taps.
    hands.Click(Vector2(640, 360));
    RunFor(1);
    EXPECT_EQ(Testing::GraphNotes::Take(), "");
    // Take empties the notes, so each click must yield exactly one; a tap counted twice would show
    // as a longer text.
    for (const char* notes : {"tap ", "tap "}) {
        hands.Click(Vector2(640, 360));
        RunFor(0.5f);
        EXPECT_EQ(Testing::GraphNotes::Take(), notes);
    }
    EXPECT_FALSE(CanWalk());
}

TEST_F(TutorialTest, TheBellRingsWhenTheStoryEndsAndHangsThereEverAfter) {
    EnterAtTask(702, [](Player& player) {
        player.items[kSilverBell] = 1;
        player.level = 4;
        player.xp = 250;
    });
    EXPECT_FALSE(Scenes::Get().FindObject("BellTower/Bell"));
    const Vector3 wellTop = Scenes::Get().FindObject("Well")->Position() + Vector3(0, 1, 0);
    Complete(702);
    WaitForText("The bell rings");
    RunFor(0.6f);
    Photograph("ending");
    EXPECT_FALSE(CanWalk());
    const Vector3 start = PlayerPosition();
    hands.Click(Vector2(640, 360));
    // Quick hands go on tapping while the camera flies back over the well, which takes two seconds.
    int taps = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const Vector3 pixel = Camera::Current()->WorldToScreenPoint(wellTop);
        // A point behind the camera can also project to a pixel inside the window, hence the check
        // of z. One tap in every sixth of 90 frames makes 15 at most.
        if (frame % 6 == 0 && pixel.z > 0 && Rect{0, 0, 1280, 720}.Contains(pixel)) {
            hands.Click(Vector2(pixel));
            ++taps;
        }
        Step();
    }
    // If the well had never been in view, the checks below would pass without testing anything.
    EXPECT_GT(taps, 0);
    RunFor(2);
    EXPECT_FALSE(hands.Find("ContextMenu"));
    EXPECT_LT(glm::distance(PlayerPosition(), start), 0.1f) << "no tap of the ending reached the world";
    WaitForScene(kVillage);

    // After a restart the bell, missing at the beginning of this test, must hang there, and the
    // player must be free to walk.
    EnterGame();
    RunFor(8);
    EXPECT_TRUE(Scenes::Get().FindObject("BellTower/Bell"));
    EXPECT_TRUE(CanWalk());
}

}  // namespace

#include "app/api/IEventsDispatcher.h"
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "engine/graphs/GraphOwner.h"
#include "net/api/ISendNetworkMessage.h"
#include "support/game/GameTest.h"
#include "tutorial/api/TutorialEndEvent.h"
#include "tutorial/steps/ITutorialService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/api/InputReadingSystem.h"
#include "world/api/SceneSwitchEvents.h"

namespace {

using namespace VEK::Pelora;

constexpr int kVillage = 1;
constexpr int kForest = 2;
constexpr int kSilverBell = 12;

class TutorialTest : public Testing::GameTest {
protected:
    void EnterAtTask(int taskId, const std::function<void(Player&)>& arrange = {}) {
        playsTutorial = true;
        EnterGame([&](Player& player) {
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

    /// Starts a new player, who is greeted before they can walk.
    void Begin() {
        StartClientAs([](Player& player) { player.name = "Robin"; });
        WaitForText("Welcome to Pelora");
    }

    /// Waits for the advice, walks until what the arrow points at is near, and taps that.
    void Follow(const std::string& advice, const std::string& picture) {
        WaitFor("the advice '" + advice + "'", [&] { return IsShown(advice) && IsInputOn(); });
        RunFor(1);
        if (!picture.empty()) Photograph("tutorial-" + picture);
        if (Scenes::Get().FindObject("ContextMenu/Row")) return;  // the spot is still selected
        const auto arrow = WaitForObject("Hint/Arrow");
        const Vector3 target(arrow->Position().x, 0, arrow->Position().z);
        for (int leg = 0; leg < 10 && Scenes::Get().FindObject("Hint/Compass"); ++leg) {
            const Vector3 step = PlayerPosition() - WaitForObject("Hint/Compass")->Forward() * 8.0f;
            DefaultWorld()->SetSingleton(InputClickedTerrain{step});
            RunFor(1.2f);
        }
        ClickWorld(target + kUp * std::min(arrow->Position().y, 2.0f));
    }

    /// Clicks a button once it has sprung up.
    void Press(const std::string& button) {
        WaitForObject(button);
        RunFor(0.5f);
        hands.Click(button);
    }

    /// Taps through whatever dialogs there are, taking the first choice, until the player is free again.
    void ReadOn() {
        WaitFor("a dialog", [] { return !IsInputOn(); });
        WaitFor(
            "the dialogs to end",
            [this] {
                for (const char* name : {"AcceptRewards", "Choices/Choice", "MoreArrow"}) {
                    if (!Scenes::Get().FindObject(name)) continue;
                    hands.Click(name);
                    RunFor(0.3f);
                }
                return IsInputOn();
            },
            90);
    }

    static bool IsInputOn() { return DefaultWorld()->System<InputReadingSystem>()->Enabled(); }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughTheFirstThreeQuests) {
    Begin();
    int ends = 0;
    Toolbox::Get<IEventsDispatcher>()->AddListener<TutorialEndEvent>([&] { ++ends; });
    RunFor(1);
    Photograph("tutorial-greeting");
    hands.Click(Vector2(900, 400));
    WaitForText("Tap the ground");
    RunFor(1);
    Photograph("tutorial-walk");
    EXPECT_LT(glm::distance(PlayerPosition(), {-7, 0, -3}), 0.1f);
    ClickWorld({0, 0, -6});

    Follow("That is Rosalie", "talk");
    ReadOn();

    for (const char* picture : {"gather", ""}) {
        Follow("The roof needs", picture);
        Press("ContextMenu/ChopButton");
    }
    Follow("That is enough wood", "repair");
    Press("ContextMenu/RepairButton");
    Press("UnlockDialog/Confirm");
    Follow("Go and tell Rosalie", "report");
    ReadOn();

    Follow("Seeds are thirsty", "well");
    Press("ContextMenu/DrawWaterButton");
    Follow("plow it with the hoe", "plow");
    Press("ContextMenu/PlowButton");
    Follow("sow your carrot seeds", "sow");
    for (const char* button : {"ContextMenu/SowButton", "Seed", "SowSeed"}) Press(button);
    Follow("Now water the field", "water");
    Press("ContextMenu/WaterButton");
    RunFor(45);
    Follow("Harvest once", "harvest");
    Press("ContextMenu/HarvestButton");
    WaitForObject("LevelUpDialog/Hint");
    for (const char* button : {"LevelUpDialog/Slot1", "TakeReward"}) Press(button);

    Follow("Your first harvest", "finish");
    EXPECT_EQ(ends, 0);
    ReadOn();
    RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(TutorialTest, RestartingResumesAtTheCurrentTaskAndLeavingTheSceneRemovesTheStep) {
    for (const auto& [task, advice] : {std::pair(201, "The roof needs"), std::pair(203, "Go and tell Rosalie")}) {
        EnterAtTask(task);
        WaitForText(advice);
        SwitchTo(kForest);
        EXPECT_TRUE(Steps().empty());
        SwitchTo(kVillage);
        EXPECT_TRUE(IsShown(advice));
        EXPECT_EQ(Steps().size(), 1u);
    }
}

TEST_F(TutorialTest, AStepThatIsStillLoadingAtASceneSwitchIsNeverPlaced) {
    EnterAtTask(203);
    const auto tutorial = Toolbox::Get<ITutorialService>();
    RunFor(1);
    Complete(203);
    ASSERT_TRUE(tutorial->IsRunning() && !tutorial->ActiveTutorial());
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<WillSwitchToSceneEvent>());
    RunFor(1);
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_TRUE(Steps().empty());

    EnterAtTask(203);
    RunFor(1);
    Complete(203);
    SwitchTo(kForest);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(IsInputOn());
}

TEST_F(TutorialTest, ACoverWhoseGraphWentAwayMeanwhileIsNotShown) {
    EnterGame();
    const std::string blocker =
        "BehaviourTreeOwner: [BlockScreenInputNode: {InScreenCoverDialogGuid: {asset: ScriptableViewGuid, _viewGuid: "
        "\"" +
        GuidOf("tutorial/cover") + "\"}}]";
    const auto gone = Spawn(blocker);
    gone->GetComponent<GraphOwner>()->StartBehaviour();
    gone->SetActive(false);
    RunFor(0.5f);
    EXPECT_TRUE(IsInputOn());

    const auto stopped = Spawn(blocker)->GetComponent<GraphOwner>();
    stopped->StartBehaviour();
    stopped->StopBehaviour();
    RunFor(0.5f);
    EXPECT_FALSE(IsInputOn());
}

TEST_F(TutorialTest, TheBellRingsWhenTheStoryEndsAndHangsThereEverAfter) {
    EnterAtTask(702, [](Player& player) {
        player.items[kSilverBell] = 1;
        player.level = 4;
        player.xp = 250;
    });
    EXPECT_FALSE(Scenes::Get().FindObject("BellTower/Bell"));
    Complete(702);
    WaitForText("The bell rings");
    RunFor(0.6f);
    Photograph("ending");
    EXPECT_FALSE(IsInputOn());
    hands.Click(Vector2(640, 360));
    WaitForScene(kVillage);

    EnterGame();
    RunFor(8);
    EXPECT_TRUE(Scenes::Get().FindObject("BellTower/Bell"));
    EXPECT_TRUE(IsInputOn());
}

}  // namespace

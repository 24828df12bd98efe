/*
 * Puts the conversation dialog into situations such as overlapping conversations, closing from
 * outside, broken content and timed choices. Most tests open a real conversation first, through
 * EnterAtTask and Start or through OpenAtAChoice. RunNodes then starts a small tree of its own in
 * that dialog, and its notes show which branches ran and how the tree ended. Other tests raise
 * dialogue notices directly. Many finish by checking that the player can walk again, which fails
 * if a conversation still holds the player.
 */
#include "ConversationTest.h"
#include "engine/input/Input.h"

#include "content/api/IAssetsLoader.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/conversations/ConversationStatement.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/Localize.h"
#include "support/GraphProbes.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"

namespace {

using namespace VEK::Pelora;
using Testing::GraphNotes;
using testing::HasSubstr;

/// What the story never does to the dialog.
class ConversationDialogTest : public ConversationTest {
protected:
    // Waits for the asset that belongs to the name, so the result can be used at once.
    template <class T>
    Ref<T> LoadAsset(const std::string& name) {
        return Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<T>(GuidOf(name)));
    }

    /// Leaves the dialog open, with a conversation that waits for an answer.
    void OpenAtAChoice() {
        EnterAtTask(401);
        Start("merchant/chat");
        ReadOn();
    }

    /// Runs the nodes in the open dialog. The end is noted as "success" or "failure".
    void RunNodes(const std::string& nodes) {
        // Needs a conversation that is already open, as the new tree borrows its first actor. Call
        // OpenAtAChoice first.
        Register<Testing::Note>();
        Spawn("DialogueTreeOwner: {graph: {asset: ConversationTree, nodes: [" + nodes + "]}}")
            ->GetComponent<DialogueTreeOwner>()
            ->StartDialogue(Conversations()->GetConversationTree()->Actors().front(),
                            [](bool success) { GraphNotes::Add(success ? "success" : "failure"); });
    }
};

/// A double click that goes on past the last line before a choice leaves the choice that comes up under it alone.
TEST_F(ConversationDialogTest, TheSecondClickOfADoubleClickThatBringsUpAChoicePicksNone) {
    OpenAtAChoice();
    // The first visit only serves to learn where the first choice will appear. The conversation is
    // then left and started again.
    const Vector2 firstChoice = *Ui::ScreenPositionOf(WaitForObject("Choices")->Child(0));
    Press("LeaveConversation");
    WaitFor("the dialog to close", [] { return !IsOn("ConversationDialog"); });
    Start("merchant/chat");
    // The condition also plays: each time it sees the arrow it makes a double click on the spot of
    // the first choice, so every line up to the choice is passed that way.
    WaitFor("the line before the choice", [&] {
        if (IsOn("Choices/Choice")) return true;
        if (IsOn("MoreArrow")) {
            hands.Click(firstChoice);
            RunFor(0.15f);
            // The second press is pushed by hand, marked as number 2 and 0.15 after the first, to
            // land after the dialog has moved on.
            Global<Input>().Push(MouseButtonEvent{firstChoice, true, MouseButton::Primary, 2});
            hands.Release(firstChoice);
        }
        return false;
    });
    // Time for a wrongly chosen answer to take the choices away.
    RunFor(1);
    EXPECT_TRUE(IsOn("Choices/Choice")) << "the second click chose";
}

TEST_F(ConversationDialogTest, OfTwoOverlappingConversationsTheOneThatEndedIsRemoved) {
    EnterAtTask(401);
    Start("merchant/bye");
    const auto lower = Conversations()->GetConversationTree();
    Start("forester/chat");
    const auto upper = Conversations()->GetConversationTree();
    // Ends the conversation underneath while the later one is still running. The later one has to
    // stay the current one.
    lower->Stop(true);
    EXPECT_EQ(Conversations()->GetConversationTree(), upper);
    ReadOn();
    // The player is free only when both conversations have let go, the stopped one as well as the
    // one read to its end.
    ExpectToWalk();
}

TEST_F(ConversationDialogTest, ALineIsTypedByWholeCharactersAndTags) {
    EnterAtTask(401);
    Start("merchant/chat");
    ReadOn();
    const auto statement = std::make_shared<ConversationStatement>();
    // The umlaut, the sharp s and the ellipsis take several bytes each in UTF-8, so typing byte by
    // byte would show broken characters. The tag has to appear in one piece.
    statement->SetText("Öl <b>ß…");
    Global<DialogueNotices>().subtitlesRequested.Raise({nullptr, statement});
    std::vector<std::string> shown{Line()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Only changes are recorded, so the number of frames between two characters does not
        // matter. The list starts with the line as it is before any typing.
        if (Line() != shown.back()) shown.push_back(Line());
    }
    // "Öl " is followed directly by "Öl <b>", with no half-written tag between them.
    EXPECT_THAT(shown, testing::ElementsAre("", "Ö", "Öl", "Öl ", "Öl <b>", "Öl <b>ß", "Öl <b>ß…"));
}

TEST_F(ConversationDialogTest, TwoStartsAtOnceShareOneDialog) {
    EnterAtTask(401);
    // Not awaited yet, so the second start comes while the first is still under way.
    const Task<> first = Conversations()->StartConversationAsync(GuidOf("conversations/merchant/bye"));
    Start("merchant/bye");
    Await(first);
    // One click has to free the player. A second dialog left behind by the other start would still
    // hold the player.
    hands.Click("LeaveConversation");
    ExpectToWalk();
}

TEST_F(ConversationDialogTest, ClosingTheDialogFromOutsideEndsEveryConversation) {
    EnterAtTask(401);
    // Collects one sign for each conversation that ends, "+" for success and "-" for failure. It
    // is declared first because the callbacks refer to it.
    std::string ends;
    const auto startNested = [&] {
        for (const char* name : {"merchant/chat", "forester/chat"})
            Await(Conversations()->StartConversationAsync(GuidOf(std::string("conversations/") + name),
                                                          [&](bool success) { ends += success ? "+" : "-"; }));
    };
    // Opens one conversation on top of the other, without closing the first.
    startNested();
    Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
    Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = 2}));
    WaitForScene(2);
    // Both conversations have to report a failure, and each only once.
    EXPECT_EQ(ends, "--");

    startNested();
    Await(Toolbox::Get<IUiServiceNew>()->CloseAllAsync());
    // Two more signs, this time from closing all views instead of switching the scene.
    EXPECT_EQ(ends, "----");
    // A conversation that can still be started shows that nothing was left behind by the two
    // forced ends.
    Start("merchant/bye");
    WaitForText("Farewell!");
}

TEST_F(ConversationDialogTest, ATreeWithoutActorsFailsBeforeItCounts) {
    EnterAtTask(401);
    const auto tree = LoadAsset<ConversationTree>("conversations/merchant/bye");
    // Empties the actors in the loaded asset itself, which the start below then uses.
    const_cast<std::vector<DialogueTree::ActorParameter>&>(tree->ActorParameters()).clear();
    EXPECT_THAT([this] { Start("merchant/bye"); }, testing::ThrowsMessage<std::exception>(HasSubstr("has no actors")));
    // The failed start must leave neither a current conversation nor a player who cannot walk.
    EXPECT_FALSE(Conversations()->GetConversationTree());
    ExpectToWalk();
}

TEST_F(ConversationDialogTest, ARewardDialogThatCannotBeFilledClosesAndTheTreeGoesOnOnce) {
    OpenAtAChoice();
    // The conversation has no reward to show, so the node reports an error and closes its dialog.
    RunNodes("ShowQuestRewardDialogNode, Note: after");
    RunFor(1);
    EXPECT_THAT(TakeErrors(), HasSubstr("ShowQuestRewardDialogNode"));
    // A tree that was continued twice would note "after" or "success" a second time.
    EXPECT_EQ(GraphNotes::Take(), "after success ");
    EXPECT_FALSE(IsOn("AcceptRewards"));
}

TEST_F(ConversationDialogTest, AChosenConversationThatCannotStartFailsTheOneThatOfferedIt) {
    OpenAtAChoice();
    RunNodes("QuestMultipleChoiceNode: {_choices: [Conversation: nothing]}");
    RunFor(1);
    // The conversation that does not exist is the last entry offered.
    Choose(WaitForObject("Choices")->ChildCount() - 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("QuestMultipleChoiceNode"));
    // The failure reaches the callback of the tree that offered the choice.
    EXPECT_EQ(GraphNotes::Take(), "failure ");
}

TEST_F(ConversationDialogTest, ACountdownDoesNotAnswerTheTimedChoiceThatFollowsIt) {
    OpenAtAChoice();
    const auto choice = [](int seconds) {
        return "ConversationMultipleChoiceNode: {availableTime: " + std::to_string(seconds) +
               ", availableChoices: [statement: {_text: A}, statement: {_text: B}], outputs: [[Note: a], [Note: b]]}";
    };
    // The first choice has 1 to run and is answered at once. If its countdown lived on, it would
    // end within the 3 that follow and answer the second choice.
    RunNodes(choice(1) + ", " + choice(5));
    Choose(0);
    RunFor(3);
    EXPECT_EQ(GraphNotes::Take(), "a ");
    EXPECT_TRUE(IsOn("Choices/Choice"));
    const auto fade = WaitForObject("Box/Content")->GetComponent<CanvasGroup>();
    // Of the 5 for the second choice, 3 have passed, so the box shows 2 / 5 = 0.4.
    EXPECT_NEAR(fade->Alpha(), 0.4f, 0.05f);
    // 6 have passed by now, more than the 5 available, so the last option, b, is taken.
    RunFor(3);
    EXPECT_EQ(GraphNotes::Take(), "b success ");
    // The fade must not stay behind for the next line.
    EXPECT_EQ(fade->Alpha(), 1);
}

/// Left alone, a timed choice fades its box and runs its bar down with the time left, and then takes its last option.
TEST_F(ConversationDialogTest, ATimedChoiceLeftAloneRunsDownAndTakesItsLastOption) {
    OpenAtAChoice();
    RunNodes(
        "ConversationMultipleChoiceNode: {availableTime: 4, availableChoices: [statement: {_text: Apples}, "
        "statement: {_text: Bananas}, statement: {_text: Cherries}], outputs: [[Note: a], [Note: b], [Note: c]]}");
    const auto bar = WaitForObject("Box/Countdown");
    const auto fade = WaitForObject("Box/Content")->GetComponent<CanvasGroup>();
    for (const float left : {0.75f, 0.25f}) {
        SCOPED_TRACE(left);
        // Of the 4 available, 1 has passed in the first round, which leaves 3 / 4 = 0.75. After 2
        // more, 1 / 4 = 0.25 is left.
        RunFor(left == 0.75f ? 1 : 2);
        EXPECT_TRUE(bar->IsActiveInHierarchy());
        EXPECT_NEAR(bar->GetComponent<Panel>()->FillAmount(), left, 0.05f);
        EXPECT_NEAR(fade->Alpha(), left, 0.05f);
        if (left == 0.25f) Photograph("timed-choice");
    }
    // Nothing may be chosen while time is left.
    EXPECT_EQ(GraphNotes::Take(), "");
    // Runs past the last 1 of the countdown, with some room to spare.
    RunFor(1.5f);
    EXPECT_EQ(GraphNotes::Take(), "c success ");
    EXPECT_FALSE(bar->IsActiveInHierarchy());
    EXPECT_EQ(fade->Alpha(), 1);
}

TEST_F(ConversationDialogTest, AChoiceLeftOutKeepsTheOutputsOfTheOthers) {
    OpenAtAChoice();
    // The condition asks whether 2 is less than 1, so Bananas is left out.
    RunNodes(
        "ConversationMultipleChoiceNode: {availableChoices: [statement: {_text: Apples}, "
        "{statement: {_text: Bananas}, condition: {Less: [2, 1]}}, statement: {_text: Cherries}], "
        "outputs: [[Note: a], [Note: b], [Note: c]]}");
    Step(2);
    EXPECT_TRUE(IsShown("Apples") && !IsShown("Bananas") && IsShown("Cherries"));
    // The second button on the screen is Cherries, the third option. It has to lead to the third
    // output, c, and not to b.
    Choose(1);
    EXPECT_EQ(GraphNotes::Take(), "c success ");
}

TEST_F(ConversationDialogTest, QuestNodesFindWhatIsActiveAndFailForWhatIsNot) {
    OpenAtAChoice();
    // A failing node with an else branch runs that branch and the sequence goes on, so one tree
    // can check hits and misses. Quest 4 has the task the player entered at, quest 6 is not active
    // yet, and its task at index 1 cannot be completed without the honey.
    RunNodes(R"(
        GetActiveTaskInQuestNode: {InQuestId: 4, OutActiveTask: $task},
        QuestTaskBalancingAssetToIdNode: {InQuestTaskBalancingAsset: $task, OutQuestTaskId: $id}, Note: $id,
        CanCompleteQuestTask: {InQuestTask: $task},
        QuestIdToBalancingAssetNode: {InQuestId: 6, OutQuestBalancingAsset: $quest},
        QuestBalancingAssetToIdNode: {InQuestBalancingAsset: $quest, OutQuestId: $id}, Note: $id,
        GetAllTasksFromQuestNode: {InQuest: $quest, OutQuestTasks: $tasks},
        GetListItem: {list: $tasks, index: 1, result: $give},
        CanCompleteQuestTask: {InQuestTask: $give, else: [Note: noHoney]},
        GetActiveTaskInQuestNode: {InQuestId: 6, else: [Note: inactive]},
        QuestTaskIdToBalancingAssetNode: {InQuestTaskId: 9901, else: [Note: unknown]})");
    RunFor(1);
    EXPECT_EQ(GraphNotes::Take(), "401 6 noHoney inactive unknown success ");
}

TEST_F(ConversationDialogTest, NodesMoveAnActorAwaitAConversationAndCloseTheDialog) {
    OpenAtAChoice();
    RunNodes(
        "WaitActorReadyNode, MoveActorNode: {InSpot: 0}, Note: moved, Wait: 1, "
        "StartConversationNode: {InConversationTreeGuid: '" +
        GuidOf("conversations/forester/bye") + "', else: [Note: stopped]}, Wait: 1, ConversationCloseNode");
    // Taken now, because the forester's conversation is about to become the current one. Spot 0 is
    // the left one.
    const auto merchant = Conversations()->GetConversationTree()->Actors().front()->Model();
    EXPECT_EQ(merchant->Parent()->Name(), "LeftSpot");
    WaitForText("Stay on");
    EXPECT_EQ(GraphNotes::Take(), "moved ");
    // Stops the forester's conversation, which is on top by now. For the node that started it this
    // is not a success, so its else branch notes "stopped".
    Conversations()->StopConversation();
    Step(2);
    EXPECT_EQ(GraphNotes::Take(), "stopped ");
    EXPECT_EQ(merchant->Parent()->Name(), "RightSpot");
    ExpectToWalk();
}

TEST_F(ConversationDialogTest, NodesFindTheStageAndGiveAnActorItsModelAgain) {
    OpenAtAChoice();
    // The actor's model is taken away, then given back after 0.1 in the second branch. The node
    // that waits for it has to hold back until then, so "waiting" comes before "ready".
    RunNodes(R"(
        GetConversationSpotTransformNode: {InSpot: 0, OutTransform: $spot}, Note: $spot.name,
        GetActorComponentActionTask: {type: ActorAnimatorController, OutComponent: $body}, GetMerchantActorNode,
        ConversationActorDisposeNode,
        Parallel: [[WaitActorReadyNode, Note: ready],
                   [Wait: 0.1, Note: waiting, ConversationActorInitializeNode: {_model: $body}]])");
    RunFor(1);
    EXPECT_EQ(GraphNotes::Take(), "LeftSpot waiting ready success ");
}

TEST_F(ConversationDialogTest, AnActionSaysALineAndStartsAConversationThatAnAssetNames) {
    OpenAtAChoice();
    RunNodes(
        "SayActionTask: {_statement: {_key: {asset: LocalizationKey, _key: talk.forester.hello.2}}}, Note: said, "
        "StartConversationByGuidNode: {InConversationTreeGuid: {asset: ScriptableAssetGuid, _assetGuid: '" +
        GuidOf("conversations/forester/bye") + "'}}");
    WaitForObject("MoreArrow");
    EXPECT_EQ(Line(), Localize::Text("talk.forester.hello.2"));
    // The action is not over while its line is on the screen. The note after it comes only with
    // the tap.
    EXPECT_EQ(GraphNotes::Take(), "");
    Tap();
    WaitForText("Stay on");
    EXPECT_EQ(GraphNotes::Take(), "said ");
    // Both the tree of this test and the forester's conversation are still open when the game is
    // shut down.
    StopRuntime();
    EXPECT_EQ(TakeErrors(), "") << "quitting with one conversation on top of another";
}

TEST_F(ConversationDialogTest, SpotActionsRestartAMachineAfterTalkingAndPlaceATemplate) {
    EnterAtTask(401);
    Register<Testing::Note>();
    const auto spot = Spawn(fmt::format(R"(
StateMachineOwner: {{autoStart: false, states: {{Talked: [Note: talked]}}}}
MonoInteractableSpotConversationWithCallbackAction: {{_conversation: '{}', _fsmOwner: ^self}}
MonoInteractableSpotInstantiateAction: {{_template: '{}'}})",
                                        GuidOf("conversations/merchant/bye"), GuidOf("ui/kit/iconButton")));
    // Runs both actions at once. The template is placed right away, while the machine must wait
    // for the end of the talk.
    for (const auto& action : spot->GetComponents<AMonoInteractableSpotAction>()) action->Execute();
    WaitForObject("MoreArrow");
    EXPECT_EQ(spot->Children().size(), 1);
    // The machine does not start by itself, so a note at this point would mean that the callback
    // came too early.
    EXPECT_EQ(GraphNotes::Take(), "");
    ReadOn();
    ExpectToWalk();
    EXPECT_EQ(GraphNotes::Take(), "talked ");
}

TEST_F(ConversationDialogTest, AChoiceWithoutAKeyShowsTheFemaleOneAndAPauseHidesIt) {
    OpenAtAChoice();
    const auto female = std::make_shared<ConversationStatement>();
    female->KeyFemale = LoadAsset<LocalizationKey>("texts#talk.bye");
    // The copy keeps the female key and gets a plain one as well. The plain key has to win there,
    // while the first statement has only the female key to show.
    const auto both = female->Copy();
    both->Key = LoadAsset<LocalizationKey>("texts#talk.forester.hello.2");
    Global<DialogueNotices>().choiceRequested.Raise({.options = {{female, 0}, {both, 1}}});
    Step();
    EXPECT_TRUE(IsShown("See you later!") && IsShown("Nice forest."));

    Conversations()->GetConversationTree()->Pause();
    EXPECT_FALSE(IsOn("Choices/Choice"));
}

TEST_F(ConversationDialogTest, AClosedLineFallsSilentAndStaysSo) {
    EnterAtTask(401);
    const auto isTyping = [] {
        for (const auto& source : Scenes::Get().FindComponents<AudioSource>()) {
            // Asks for the clip only of a source that is playing, as the others may have none.
            if (source->IsPlaying() && source->Clip()->Name() == "typing") return true;
        }
        return false;
    };
    Start("merchant/chat");
    WaitFor("the typing sound", isTyping);
    Conversations()->Close();
    // Long enough for the rest of the line, which would start the sound again after each sentence.
    for (int frame = 0; frame < 300; ++frame) {
        // Stops at the first frame with sound and reports its number.
        ASSERT_FALSE(isTyping()) << frame;
        Step();
    }
    EXPECT_FALSE(IsOn("MoreArrow"));
}

TEST_F(ConversationDialogTest, AVoicedLineShowsAtOnceAndATapOrTheEndSilencesIt) {
    OpenAtAChoice();
    const auto statement = std::make_shared<ConversationStatement>();
    statement->SetText("Hark!");
    statement->VoiceClip = LoadAsset<AudioClip>("art/sounds/tune");
    // The first round silences the voice with a tap, the second by closing the conversation.
    for (const bool isTapped : {true, false}) {
        Global<DialogueNotices>().subtitlesRequested.Raise({nullptr, statement});
        EXPECT_EQ(Line(), "Hark!");
        const auto voice = WaitForObject("ConversationDialog/Screen")->GetComponent<AudioSource>();
        RunFor(0.5f);
        // While the voice is speaking, the arrow that offers the next line stays away, although
        // the whole text is already shown.
        EXPECT_TRUE(voice->IsPlaying() && !IsOn("MoreArrow"));
        isTapped ? hands.Click(Vector2(400, 100)) : Conversations()->Close();
        Step(2);
        EXPECT_FALSE(voice->IsPlaying());
        // After a tap the line stays and waits with its arrow; after closing there is none.
        ASSERT_EQ(IsOn("MoreArrow"), isTapped);
        // Moves on past the line, so that the second round starts without the arrow of the first.
        if (isTapped) hands.Click(Vector2(400, 100));
        Step(2);
    }
}

}  // namespace

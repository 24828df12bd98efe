/*
 * Plays the life of interactable spots in a running world: selection and distance open and close
 * the context menu, taps and graph nodes run or list actions, and work, lent tools and timers
 * follow their own clocks. Most tests change the world through components or positions, step some
 * frames, and then read what the spot, the player or the action's notes show. Nothing takes effect
 * before those frames have run, so the steps between a change and its check matter. Graph nodes
 * are tested by running them as small behaviour trees that have to end in a given result.
 */
#include "app/api/AnimatorIds.h"
#include "app/api/ITimeService.h"
#include "app/api/ShaderIds.h"
#include "engine/animation/Animator.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/MeshRenderer.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/api/IWocMenuStateObserver.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/Timed.h"
#include "farming/spots/WorldObjectContextMenuWorldView.h"
#include "presentation/api/AudioAssetReference.h"
#include "support/game/MeadowTest.h"
#include "support/game/SoundRecorder.h"
#include "world/api/EntityTags.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {
namespace {

/// Writes what happens to it into its notes.
class NotingAction : public AMonoInteractableSpotAction, public IWocMenuStateObserver {
public:
    // Describing the field is what lets asset text set it, as in "NotingAction: {state:
    // NotExecutableInvisible}". The notes are left out, so they start empty.
    static void Describe(Type<NotingAction>& type) {
        type.Base<AMonoInteractableSpotAction>().Field("state", &NotingAction::state);
    }

    ActionExecutionState GetExecutionState() override { return state; }
    void Execute() override { notes += "!"; }
    void OnWocMenuShow() override { notes += "+"; }
    void OnWocMenuHide() override { notes += "-"; }

    ActionExecutionState state = ActionExecutionState::Executable;
    // One character per event in order of arrival, so "+-+-" reads as two rounds of opening and
    // closing without a run of the action.
    std::string notes;
};

class SpotTest : public Testing::MeadowTest {
protected:
    SpotTest() {
        // The type has to be known before a spot's asset text names it.
        Register<NotingAction>();
        InstallContent({{"menu.yaml", R"(template:
                             name: Menu
                             Canvas: World
                             CanvasInitializer: {_canvas: ^self}
                             BehaviourTreeOwner: [WaitForever]
                             WorldObjectContextMenuWorldView: {_graphOwner: ^self, _mainCanvases: [^self], _shouldBlockWorldInput: false, _shouldBeCached: false})"},
                        {"hoe.yaml", "template: {name: Hoe}"}});
        AddServiceAsset("{asset: UiServiceNew, _standardUiLayer: 5, _conversationLayer: 6}");
        AddServiceAsset("{asset: SceneSwitchService}");
    }

    // The range is 5 for all these spots. The menu is referred to by the guid of its name, so a
    // name without content gives a spot whose menu cannot load.
    Ref<SceneObject> AddMenuSpot(int id, Vector3 position, const std::string& menu = "menu") {
        return AddSpot(id, position, "_interactionDistance: 5, _WocMenuTemplate: \"" + GuidOf(menu) + "\"",
                       "NotingAction: , MeshRenderer: , MonoMaterialPropertiesExposer: [^self]");
    }

    // Selection is a component on the spot's entity. The menu is not called from here; it has to
    // react in a later frame.
    void Select(const Ref<SceneObject>& spot, bool isSelected = true) {
        isSelected ? world->Add<Selected>(EntityOf(spot)) : world->Remove<Selected>(EntityOf(spot));
    }

    // Gives a pending opening or closing ten frames to finish, then looks for a menu view in the
    // scenes. An open menu hangs below its spot, so the parent is the answer; null means that no
    // menu is open.
    Ref<SceneObject> SpotWithMenu() {
        Step(10);
        const auto menu = Scenes::Get().FindComponent<WorldObjectContextMenuWorldView>();
        return menu ? menu->GetSceneObject()->Parent() : nullptr;
    }

    // Runs the nodes as one behaviour tree and waits for its result, which has to equal the
    // expected one. The callback writes to a local variable, so the wait has to come before the
    // return.
    Ref<GraphOwner> Run(const std::string& nodes, bool expected = true) {
        const auto owner = Spawn("BehaviourTreeOwner: [" + nodes + "]")->GetComponent<GraphOwner>();
        std::optional<bool> result;
        owner->StartBehaviour([&](bool success) { result = success; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, expected) << nodes;
        return owner;
    }
};

TEST_F(SpotTest, TheMenuIsOpenWhileTheSpotIsSelectedAndThePlayerInRange) {
    const auto spot = AddMenuSpot(1, {0, 0, 6});
    const auto highlight = [&] {
        return spot->GetComponent<MeshRenderer>()->SharedMaterial()->GetInt(ShaderIds::Highlight);
    };
    Select(spot);
    // The player starts at the origin, 6 away from a spot with range 5, so selecting it opens
    // nothing. The highlight follows the selection alone and is already on.
    EXPECT_FALSE(SpotWithMenu());
    EXPECT_EQ(highlight(), 1);

    // From z = 1 the distance is exactly 5, which still counts as in range; from 0.9 it is 5.1,
    // and the menu closes though the spot stays selected.
    player->SetPosition({0, 0, 1});
    EXPECT_EQ(SpotWithMenu(), spot);
    player->SetPosition({0, 0, 0.9f});
    EXPECT_FALSE(SpotWithMenu());
    player->SetPosition({0, 0, 3});
    EXPECT_EQ(SpotWithMenu(), spot);

    Select(spot, false);
    EXPECT_FALSE(SpotWithMenu());
    EXPECT_EQ(highlight(), 0);
    // Two openings, the first ended by distance and the second by deselection. No "!" appears, as
    // opening a menu runs no action.
    EXPECT_EQ(spot->GetComponent<NotingAction>()->notes, "+-+-");
}

TEST_F(SpotTest, TheMenuMovesFromSpotToSpotAtAnyMomentOfItsOpening) {
    const Ref<SceneObject> spots[] = {AddMenuSpot(1, {0, 0, 3}), AddMenuSpot(2, {0, 0, -3})};
    // The number of frames before the switch grows from 1 to 5 (frames / 2 + 1), so the first menu
    // is interrupted at different stages of its opening. Odd and even rounds swap the two spots,
    // so the move is made in both directions.
    for (int frames = 1; frames < 9; ++frames) {
        const auto& [first, second] = std::pair(spots[frames % 2], spots[1 - frames % 2]);
        Select(first);
        Step(frames / 2 + 1);
        Select(first, false);
        Select(second);
        EXPECT_EQ(SpotWithMenu(), second) << frames;
        Select(second, false);
        EXPECT_FALSE(SpotWithMenu()) << frames;
    }
}

TEST_F(SpotTest, ACharacterFacesThePlayerWhileItsMenuIsOpen) {
    const auto spot = AddSpot(1, {3, 0, 0}, "_interactionDistance: 5, _WocMenuTemplate: \"" + GuidOf("menu") + "\"",
                              "CharacterTurnTo: ");
    Select(spot);
    RunFor(0.3f);
    // The spot stands at x = 3 and the player at the origin, so facing the player means looking
    // along -kRight. Deselecting turns it back to where it looked before.
    EXPECT_LT(Angle(spot->Forward(), -kRight), 0.1f);
    Select(spot, false);
    RunFor(0.3f);
    EXPECT_LT(Angle(spot->Forward(), kForward), 0.1f);
}

TEST_F(SpotTest, AMenuThatFailsToLoadIsTriedAgainAtTheNextSelection) {
    const auto spot = AddMenuSpot(1, {0, 0, 3}, "nowhere");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Select(spot);
        EXPECT_FALSE(SpotWithMenu());
        // The second round is the one that counts: a failure that was remembered instead of tried
        // again would log no new error.
        EXPECT_NE(TakeErrors(), "");
        Select(spot, false);
        // Lets the deselection take effect, so that the next Select is a new one.
        Step(2);
    }
}

TEST_F(SpotTest, ASpotThatSkipsItsMenuRunsItsOnlyActionWhateverItsState) {
    const auto spot = AddSpot(1, {0, 0, 25}, "_needsToBeNearby: false, _skipWocMenuIfOnlyOneAction: true",
                              "NotingAction: {state: NotExecutableInvisible}");
    // The spot is 25 away but need not be near, so the tap runs the action and the player stays
    // put. The lone "!" shows that no menu opened on the way, and that even a state that is
    // neither executable nor visible did not stop it.
    Tap(spot->Position());
    EXPECT_FALSE(SpotWithMenu());
    EXPECT_EQ(spot->GetComponent<NotingAction>()->notes, "!");
    EXPECT_EQ(player->Position(), Vector3());
}

TEST_F(SpotTest, ActionsAreListedByFallingPriority) {
    // The file order 10, 30, 20 differs from the expected 30, 20, 10, so a list left unsorted
    // would put "low" first and fail both rounds.
    const auto spot = AddSpot(1, {0, 0, 25}, "", R"(children: [
        {NotingAction: {_priority: 10, _userInterfaceIconTemplate: low}},
        {NotingAction: {_priority: 30, _userInterfaceIconTemplate: hidden, state: NotExecutableInvisible}},
        {NotingAction: {_priority: 20, _userInterfaceIconTemplate: high, state: NotExecutableButVisible}}])");
    Select(spot);
    // With the filter on, the invisible action of priority 30 drops out and "high" leads, since
    // not executable but visible still counts as visible. With it off, "hidden" leads.
    for (const auto& [filter, first] : {std::pair("true", "high"), std::pair("false", "hidden")}) {
        Run(std::string("GetSelectedSpotActionsNode: {OutSpotActionsList: $all, FilterNonVisibles: ") + filter + "}, " +
            "PickTemplateGuidFromInteractableSpotActionNode: {InSpotActions: $all, InIndex: 0, OutSpotUiTemplateGuid: "
            "$guid}, " +
            "Equal: [$guid, " + first + "]");
    }
    // The first run finds the selected spot and succeeds; the second finds nothing left to
    // deselect and fails.
    Run("DeselectAnyInteractableSpotNode");
    Run("DeselectAnyInteractableSpotNode", false);
}

TEST_F(SpotTest, GraphsSwitchSpotsOffAndOn) {
    const auto first = AddSpot(1, {0, 0, 9})->GetComponent<MonoInteractableSpot>();
    const auto second = AddSpot(2, {0, 0, -9})->GetComponent<MonoInteractableSpot>();
    // The order of the nodes matters: all spots go off first, and then spot 2 alone comes back.
    // The other way round it would end switched off too.
    Run("ActivateEveryInteractableNode: {InShouldDeactivate: true}, ActivateTempInteractableNode: {InSpot: [{asset: "
        "InteractableId, _id: 2}]}");
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    Run("ActivateEveryInteractableNode");
    EXPECT_TRUE(first->IsEnabled());
    // No spot has the id 3, so the node fails instead of handing out an empty transform.
    Run("FindInteractableTransformNode: {InInteractableId: {asset: InteractableId, _id: 3}}", false);
}

TEST_F(SpotTest, WorkTurnsThePlayerPlaysItsSoundsAndEndsAfterThreeQuartersOfTheClip) {
    const auto sounds = Testing::SoundRecorder::Install();
    AddContent({{"work.yaml", R"(assets:
        hit: {asset: ScriptableAnimationEvent}
        thud: {asset: AudioAssetReference, _id: 3}
        clip: {asset: AnimationClip, length: 2, events: [{time: 0.5, event: work#hit}, {time: 1.9, event: work#hit}]})"}});
    // Three quarters of the 2-second clip are 1.5 seconds, and with the 0.25 passed in that makes
    // 1.75: still running at 1.7, done at 1.8. The spot lies 3 higher than the player, who should
    // nevertheless turn level towards it.
    const auto work = InteractableCommonActions().PlayAnimations(
        Load<AnimationClip>("work#clip"), AddSpot(1, {9, 3, 0}), 0.25f,
        {{Load<AudioAssetReference>("work#thud"), Load<ScriptableAnimationEvent>("work#hit")}});
    RunFor(1.7f);
    EXPECT_FALSE(work.IsCompleted());
    RunFor(0.1f);
    EXPECT_TRUE(work.Succeeded());
    RunFor(1);
    // The hit at 0.5 sounds once. The one at 1.9 lies beyond the end of the work and stays silent,
    // even after a further second.
    EXPECT_EQ(sounds->played, std::vector{3});
    EXPECT_LT(Angle(player->Forward(), kRight), 0.1f);
}

TEST_F(SpotTest, ALentToolIsInTheHandUntilItsHolderGoes) {
    using enum CharacterEquippedTool::BodyAnchor;
    const auto body = InteractableCommonActions().GetPlayerEquippedTool();
    auto holder = MakeOwned<TemporaryToolHolder>();
    // The holder is disposed while the tool is still on its way. The task has to complete all the
    // same, but without putting the tool into the hand.
    const auto overtaken = holder->SetToolAsync(GuidOf("hoe"), RightHand, body);
    holder->Dispose();
    Await(overtaken);
    EXPECT_FALSE(body->GetAttachedTool(RightHand));

    // The same holder works again after Dispose, and an unknown guid does not keep it from taking
    // the next tool.
    Await(holder->SetToolAsync("unknown", LeftHand, body));
    Await(holder->SetToolAsync(GuidOf("hoe"), RightHand, body));
    EXPECT_TRUE(body->GetAttachedTool(RightHand));
    // The hand is taken, so a second tool is refused, not swapped in.
    EXPECT_FALSE(body->AttachToBody(Spawn("name: Axe"), RightHand));
    // Giving up the holder is enough to take the tool away, without an explicit Dispose.
    holder = nullptr;
    EXPECT_FALSE(body->GetAttachedTool(RightHand));

    const std::string attach =
        "CreateToolHolderNode: {OutToolHolder: $holder}, AttachToolToOwnCharacter: {InToolHolder: $holder, "
        "InBodyAnchor: RightHand, InToolRef: {asset: ScriptableAssetGuid, _assetGuid: \"" +
        GuidOf("hoe") + "\"}}";
    Run(attach + ", RemoveToolFromOwnCharacter: {InTemporaryToolHolder: $holder}");
    EXPECT_FALSE(body->GetAttachedTool(RightHand));
    // Without the remove node the tool stays in the hand after the tree has ended.
    Run(attach);
    EXPECT_TRUE(body->GetAttachedTool(RightHand));
}

TEST_F(SpotTest, ATimerTriggersOnlyAfterItsTime) {
    // The timer is due at the present time. A frame of zero length does not trigger it, since the
    // time has to have passed, not just been reached. The next real frame does, and TimeTriggered
    // then stands in place of Timed.
    const Entity timer = world->Create(Timed{Toolbox::Get<ITimeService>()->Time()});
    Step(1, 0);
    EXPECT_FALSE(world->Has<TimeTriggered>(timer));
    Step();
    EXPECT_EQ(world->With<TimeTriggered>().Without<Timed>().Entities(), std::vector{timer});
}

}  // namespace
}  // namespace VEK::Pelora

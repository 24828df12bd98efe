/*
 * Runs graph nodes and components from short text descriptions inside a real game and checks what
 * they do. Trace puts a list of nodes into the behaviour tree of a fresh host object, lets it run
 * for a second and returns the notes it left. The tests compare those notes or look at the host,
 * the player and the scene afterwards. Components that need no tree are spawned directly.
 */
#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "app/api/Initializers.h"
#include "content/api/IAssetsLoader.h"
#include "engine/assets/BundleFormat.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/ui/Image.h"
#include "farming/pellets/RewardPellet.h"
#include "farming/spots/SimpleSpotActions.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/Localize.h"
#include "presentation/hud/HudButtonDefinition.h"
#include "support/ContentField.h"
#include "support/GraphProbes.h"

namespace VEK::Pelora {
namespace {

using Testing::GraphNotes;

/// Nodes and components that are there for content, and that the sample has no use for.
class ContentTools : public Testing::GameTest {
protected:
    void SetUp() override {
        // The player owns this sticker from the start, which the sticker case below needs for its
        // first lookup to succeed.
        EnterGame([](Player& player) { player.stickers = {kLakePass}; });
        // The graphs use Note by name, so it has to be registered before the first Trace.
        Register<Testing::Note>();
    }

    /// The notes of a second of that sequence; a failure is noted as "failed".
    std::string Trace(const std::string& nodes) {
        // The nodes are placed into the root list and can use $rig and $tick for the two children.
        // Each note is followed by a blank, so "Note: x" gives "x ". The Tick child listens for
        // the HUD event and restarts the tree of Heard, which notes "heard".
        host = Spawn(R"(
name: Host
BehaviourTreeOwner: {variables: {rig: ^Rig, tick: ^Tick}, root: [)" +
                     nodes + R"(]}
MonoQuestTaskRunnerProvider: []
children:
  - name: Rig
    CameraRig: {priority: -1, fieldOfView: 40}
    PinchZoomPOVReceiver: {_virtualCamera: ^self, _minFieldOfView: 20, _maxFieldOfView: 60, _zoomSpeed: 2, _revertDuration: 0.2}
  - name: Tick
    MonoGameEventSender: {scriptableGameEvent: &event {asset: ScriptableGameEvent, gameEventTypeName: HideHudEvent}}
    MonoGameEventListener: {scriptableGameEvent: *event, onEvent: [^Heard:Restart]}
  - {name: Heard, BehaviourTreeOwner: {autoStart: false, root: [Note: heard]}})");
        // Started by hand to get the result of the whole tree. Only a failure leaves a note;
        // success leaves none.
        host->GetComponent<GraphOwner>()->StartBehaviour([](bool success) {
            if (!success) GraphNotes::Add("failed");
        });
        RunFor(1);
        return GraphNotes::Take();
    }

    // The host of the latest Trace. A new Trace replaces the reference but does not destroy the
    // earlier object.
    Ref<SceneObject> host;
};

TEST_F(ContentTools, NodesReadAndChangeTheGame) {
    // Pairs of nodes and the notes expected from them. A node that fails ends its sequence, so an
    // expected failure stands last. In the sticker case, id 2 is found, owned and noted, then id 5
    // is not owned: "2 failed ".
    const std::pair<const char*, const char*> cases[] = {
        {"SetCameraRigBrainTransitionSpeedTask: {InTransitionTime: 0.75}, "
         "GetCameraRigBrainTransitionSpeedTask: {OutTransitionTime: $t}, Note: $t",
         "0.75 "},
        {"TweenLocalRotation: {vector: [0, 20, 0], duration: 0.1}, "
         "TweenLocalRotation: {vector: [0, 70, 0], duration: 0.1, relative: true}, "
         "TranslateNode: {InTransform: $self, InTranslation: [0, 0, 1]}, Equal: [$self.position, [1, 0, 0]]",
         ""},
        {"SetGatheringServiceActiveNode: {InSetActive: false}, Not: IsGatheringServiceActiveNode, "
         "SetGatheringServiceActiveNode: {InSetActive: true}, IsGatheringServiceActiveNode",
         ""},
        {"GetStickerIdTask: {InSticker: {asset: StickerBalancingAsset, _id: 2}, OutStickerId: $id}, "
         "HasStickerIdTask: {InStickerId: $id}, Note: $id, HasStickerIdTask: {InStickerId: 5}",
         "2 failed "},
        {"CheckForActiveSceneNode: {InSceneAsset: {asset: SceneBalancingAsset, _id: 1}}, Note: village, "
         "CheckForActiveSceneNode: {InSceneAsset: {asset: SceneBalancingAsset, _id: 2}}",
         "village failed "},
        {"InteractableIdToIntNode: {InInteractableId: {asset: InteractableId, _id: 7}, OutId: $id}, Note: $id", "7 "},
        {"SetPreferenceIntValueNode: {InKey: a, InValue: 3}, GetPreferenceIntValueNode: {InKey: a, OutKeyValue: $v}, "
         "Note: $v, GetPreferenceIntValueNode: {InKey: b, OutKeyValue: $v}",
         "3 failed "},
        {"GetActiveTaskInQuestNode: {InQuestId: 1, OutActiveTask: $task}, Note: found, "
         "GetQuestTaskTutorialSpawnNode: {InQuestProvider: $self, InQuestTask: $task}",
         "found failed "},
        {"GetTreasureRequirementsNode: {InTreasureId: 2, OutRequirementResult: $needs}, Note: asked, "
         "AreRequirementsMetNode: {InRequirements: $needs}",
         "asked failed "},
        {"GetDaytimeNode: {OutDaytime: $hour}, Greater: [$hour, 1], Less: [$hour, 24]", ""},
        {"Parallel: [[EventListenNode: HideHudEvent, Note: node], "
         "[Wait: 0.1, Call: {agent: $tick, operation: MonoGameEventSender.SendEvent}]]",
         "heard node "},
        {"Parallel: [[ScriptableEventListenNode: {ScriptableGameEvent: &hide {asset: ScriptableGameEvent, "
         "gameEventTypeName: HideHudEvent}}, Note: node], "
         "[Wait: 0.1, ScriptableEventSendNode: {ScriptableGameEvent: *hide}]]",
         "heard node "},
    };
    for (const auto& [nodes, notes] : cases) {
        EXPECT_EQ(Trace(nodes), notes) << nodes;
        // The host has to be gone before the next case. Its listener would otherwise hear the
        // event of a later case too and add another "heard".
        host->DestroyNow();
    }
}

TEST_F(ContentTools, ARigIsAimedAndZoomedWithinItsLimitsAndBack) {
    // The rig starts at 40, and the zoom would carry it far past its maximum, so it has to stop at
    // 60.
    Trace(
        "SetVirtualCameraTargetTask: {InVirtualCamera: $rig, InCameraFollowTarget: $self, InCameraLookAtTarget: $tick},"
        "Call: {agent: $rig, operation: PinchZoomPOVReceiver.Zoom, arguments: [50]}");
    const auto rig = host->GetComponentInChildren<CameraRig>();
    EXPECT_EQ(rig->FollowTarget(), host);
    EXPECT_EQ(rig->LookAtTarget()->Name(), "Tick");
    EXPECT_EQ(rig->FieldOfView(), 60);

    // This Trace spawns a second host, whose rig starts at 40 again. The revert takes 0.2, well
    // within the second that Trace runs.
    Trace(
        "Call: {agent: $rig, operation: PinchZoomPOVReceiver.Zoom, arguments: [-5]},"
        "Call: {agent: $rig, operation: PinchZoomPOVReceiver.RevertZoom}");
    // Looked up again, because the variable above still refers to the rig of the first host.
    EXPECT_EQ(host->GetComponentInChildren<CameraRig>()->FieldOfView(), 40);
}

TEST_F(ContentTools, NodesMoveThePlayerDropPelletsAndOpenTheJournal) {
    // A goal close to the start, so that it lies on ground the player can stand on.
    const Vector3 goal = PlayerPosition() + Vector3(0, 0, -4);
    Trace(fmt::format("TeleportPlayerNode: {{InPosition: [{}, {}, {}]}}", goal.x, goal.y, goal.z));
    EXPECT_LT(glm::distance(PlayerPosition(), goal), 0.5f);

    // The node has to agree with the camera of the UI service, so the expected pixel is computed
    // with that one. Value writes it in the form that Note uses.
    const Vector3 pixel = Toolbox::Get<IUiServiceNew>()->Camera()->WorldToScreenPoint({1, 2, 3});
    EXPECT_EQ(Trace("ConvertWorldPostionIntoScreenSpaceNode: {InWordSpacePosition: [1, 2, 3], "
                    "OutScreenSpacePosition: $p}, Note: $p"),
              Value(pixel).ToString() + " ");

    // The spawn time of 0.6 lies within the second that Trace runs, so at least one pellet must be
    // out by then.
    Trace("RewardTestSpawnerNode: {SpawnTime: 0.6, SpawnMin: 1, SpawnMax: 2}");
    EXPECT_TRUE(Scenes::Get().FindComponent<RewardPellet>());
    // Ends the spawner before the journal is opened.
    host->Destroy();

    Trace("OpenJournalViewNode: {InView: {asset: JournalViewRef, _viewGuid: '" + GuidOf("ui/journal/views#quests") +
          "'}}");
    WaitForObject("MainTabs");
}

TEST_F(ContentTools, TextsAndPicturesAreFetchedByTheirIds) {
    const auto sign = Spawn(R"(
MonoReadingSpot: {descriptionLocaKey: {_key: talk.bye}}
MonoInteractableSpotReadAction: {_readingSpot: ^self})");
    EXPECT_EQ(sign->GetComponent<MonoReadingSpot>()->DescriptionText(), Localize::Text("talk.bye"));

    const auto backdrop = Spawn(
        "{tag: LoadingBgImage, UiRect: [10, 10], Image: , SetBackgroundInitializer: "
        "{_backgroundSpriteRef: '" +
        GuidOf("art/icons/journal") + "'}}");
    // Awaited here, so the picture is in place when it is read below.
    EXPECT_EQ(Await(backdrop->GetComponent<IAsyncInitializer>()->InitializeAsync()), "");
    const Ref<Sprite> journal = backdrop->GetComponent<Image>()->GetSprite();
    // Stops the test when no picture was loaded. Otherwise two missing pictures would compare as
    // equal at the end.
    ASSERT_TRUE(journal);

    const auto icon = Spawn(
        "{UiRect: [10, 10], Image: , BehaviourTreeOwner: {autoStart: true, root: [SetSpriteActionAsyncNode: "
        "{InImage: ^self, InSpriteGuid: {asset: ScriptableSpriteGuid, _assetGuid: '" +
        GuidOf("art/icons/journal") + "'}}]}}");
    RunFor(0.2f);
    // Both ways have to yield the very same sprite object, not just a similar picture.
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite(), journal);
}

TEST_F(ContentTools, AnEventAssetHidesAndShowsAHudButton) {
    const auto event = MakeOwned<DisplayHudButtonSerializedEvent>();
    // Has to be the definition of the first button in the HUD row, as that is the button watched
    // below.
    const auto definition = Await(
        Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<HudButtonDefinition>(GuidOf("ui/profile/rankingButton")));
    const auto button = WaitForObject("HudButtons")->Child(0);
    // Hides first and shows afterwards, as the button is visible at the start. The second round
    // proves that a hidden button can be brought back.
    for (const bool isShown : {false, true}) {
        // The event's fields are set by the names that content uses for them, so renaming one in
        // the event breaks this test.
        Testing::ContentField<Ref<HudButtonDefinition>>(event->SerializedGameEvent, "_definition") = definition;
        Testing::ContentField<bool>(event->SerializedGameEvent, "_shouldBeVisible") = isShown;
        event->SendEvent();
        RunFor(1);
        EXPECT_EQ(button->IsActiveInHierarchy(), isShown);
    }
}

}  // namespace
}  // namespace VEK::Pelora

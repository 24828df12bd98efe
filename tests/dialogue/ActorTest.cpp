/*
 * Tests conversation actors, their view and dialogue trees in a spawned scene. The fixture
 * installs one model as packed YAML. Tests build actors that refer to a model by GUID and hand
 * them to the view, which loads the models and parents them to its spots. What is then read back
 * is the model's animator state, its face material or its parent. The last test runs a dialogue
 * graph and reads the notes that its nodes leave.
 */
#include <gmock/gmock.h>

#include "dialogue/actors/ActorFaceController.h"
#include "dialogue/api/ConversationActorView.h"
#include "engine/animation/Animator.h"
#include "engine/assets/BundleFormat.h"
#include "engine/graphs/DialogueTree.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/GraphProbes.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;
using Testing::GraphNotes;
using testing::HasSubstr;

class ActorTest : public Testing::ServiceTest {
protected:
    ActorTest() {
        Register<Testing::Note>();
        // Each state is entered by a condition of its own name and has a clip of length 1, the
        // number behind the 0.9 and 0.2 waits in the mood test.
        InstallContent({{"model.yaml", R"(
template:
  MeshRenderer:
  ActorFaceController: {_mouth: ^self}
  ActorAnimatorController:
  Animator:
    controller:
      behaviours: [ActorStateMachineBehaviour]
      states:
        Idle: {clip: {length: 1}, enterWhen: Idle}
        Talking: {clip: {length: 1}, enterWhen: Talking}
        Happy: {clip: {length: 1}, enterWhen: Happy}
)"}});
    }

    // Sad is missing from the states listed here, and the mood test relies on that to provoke its
    // error.
    Ref<ConversationActor> MakeActor(const std::string& model) {
        return Spawn("{name: Ann, ConversationActor: {_modelGuid: '" + GuidOf(model) +
                     "', _states: [_actorState: Idle, _actorState: Talking, _actorState: Happy]}}")
            ->GetComponent<ConversationActor>();
    }

    // A member initialiser runs before the constructor's body, so this text can't use
    // Testing::Note or the installed model.
    Ref<ConversationActorView> view =
        Spawn("{ConversationActorView: [^Left, ^Right], children: [name: Left, name: Right]}")
            ->GetComponent<ConversationActorView>();
};

// Happy is still showing after 0.9 and is over at 1.1, when the temporary Talking state returns
// instead of Idle. A refused mood leaves the actor in Idle.
TEST_F(ActorTest, AMoodPlaysOnceOverTalkingAndAnUnknownOneIsLogged) {
    const auto actor = MakeActor("model");
    Await(view->InitializeActorsAsync({actor}));
    const auto state = [&] { return actor->Model()->GetComponent<Animator>()->CurrentState().nameHash; };

    actor->SetTemporaryStateTalking();
    actor->PlayAnimationOnce(ActorStateType::Happy);
    RunFor(0.9f);
    EXPECT_EQ(state(), AnimatorHash("Happy"));
    RunFor(0.2f);
    EXPECT_EQ(state(), AnimatorHash("Talking"));
    actor->StopTemporaryState();
    actor->PlayAnimationOnce(ActorStateType::Sad);
    Step();
    EXPECT_EQ(state(), AnimatorHash("Idle"));
    EXPECT_THAT(TakeErrors(), HasSubstr("ActorStateType: Sad not found for ConversationActor: Ann"));
}

TEST_F(ActorTest, AMouthMovesOnlyAtAPositiveSpeed) {
    const auto actor = MakeActor("model");
    Await(view->InitializeActorsAsync({actor}));
    const auto face = actor->Model()->GetComponent<ActorFaceController>();
    const auto open = MakeOwned<Sprite>();
    const auto shut = MakeOwned<Sprite>();
    // Zero comes first: after a round at speed 10 the shut sprite could still be on the material
    // and satisfy the wait at once.
    for (const float speed : {0.0f, 10.0f}) {
        face->SetSpeechAnimationProperties({open, shut}, speed);
        face->AnimateSpeech(true);
        const auto isShut = [&] {
            return face->GetComponent<Renderer>()->OwnMaterial()->GetTexture(PropertyId("_BaseMap")) == shut.Get();
        };
        // At speed 0 the wait has to run out without the shut sprite appearing.
        EXPECT_EQ(RunUntil(isShut, 5), speed > 0);
    }
}

// The same actor takes part in the failed attempt and in the second one, so DisposeActors must
// leave it usable. Spots count from zero, which makes spot 1 the second entry, Right.
TEST_F(ActorTest, AViewRecoversFromAModelThatCannotLoad) {
    const auto actor = MakeActor("model");
    EXPECT_ANY_THROW(Await(view->InitializeActorsAsync({MakeActor("nothing"), actor, nullptr})));
    view->DisposeActors();
    actor->SetActorSpot(1);
    Await(view->InitializeActorsAsync({actor}));
    EXPECT_EQ(actor->Model()->Parent()->Name(), "Right");
}

// The first two nodes can't load what they name and go on through their else branch; the third
// fails and ends the dialogue with success false. The notes come back in the order they were
// added, so the string also checks that order.
TEST_F(ActorTest, NodesWhoseLoadOrStartFailsStillEnd) {
    const auto runner = Spawn(R"(
DialogueTreeOwner:
  graph:
    asset: ConversationTree
    nodes:
      - GetActorNode: {_actor: nothing, else: [Note: noActor]}
      - SubConversationTree: {_conversation: nothing, else: [Note: noTalk]}
      - QuestMultipleChoiceNode
)")
                            ->GetComponent<DialogueTreeOwner>();
    runner->StartDialogue(MakeActor("model"), [](bool success) { GraphNotes::Add(success ? "success" : "failure"); });
    RunFor(1);
    EXPECT_EQ(GraphNotes::Take(), "noActor noTalk failure ");
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("GetActorNode"), HasSubstr("SubConversationTree"),
                                    HasSubstr("QuestMultipleChoiceNode")));
}

}  // namespace

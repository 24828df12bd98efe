/*
 * Tests the animator by stepping a small figure with chosen frame times and comparing its leg's
 * position, its current state and a log of what happened. Clip events and state changes are
 * written to the same string on the figure, so their order relative to each other can be checked.
 * Parameters and triggers set by a test take effect in the next step. The last two tests need no
 * figure: one checks the packer's messages, the other the arithmetic of curves.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/animation/AnimationCurve.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class Cue : public DataAsset {};

class CueListener : public Component, public IAnimationEventReceiver {
public:
    // An event without an asset arrives as an empty reference and is logged as "none ".
    void OnClipEvent(const Ref<DataAsset>& asset) override { heard += asset ? "cue " : "none "; }

    std::string heard;
};

// Writes into the CueListener beside the animator, so that component has to be on the same object.
// Entering adds "< " and leaving adds "> ".
class StateLog : public AnimatorStateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.GetComponent<CueListener>()->heard += "< ";
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.GetComponent<CueListener>()->heard += "> ";
    }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    // The walk clip takes its movement from swing and adds events of its own. Swing's track is for
    // Hips/Leg, while the figure has Leg directly under its root; the first test depends on the
    // track finding it all the same. Leg rests at (0, 2, 0), a position that neither clip passes
    // through, so a return to rest can be told from a clip.
    AnimatorTest() {
        Register<Cue, CueListener, StateLog>();
        AddContent({{"a.yaml", R"(
assets:
  cue: {asset: Cue}
  swing: {asset: AnimationClip, loop: true, tracks: [{path: Hips/Leg, times: [0, 1], values: [0,0,0, 8,0,0]}]}
  walk: {asset: AnimationClip, source: a#swing, events: [{time: 0}, {time: 0.6, event: a#cue}]}
  lift: {asset: AnimationClip, tracks: [{path: Leg, times: [0, 1], values: [0,4,0, 0,4,0]}]}
  figure:
    asset: AnimatorController
    fade: 0
    behaviours: [StateLog]
    states:
      Idle: {transitions: [{to: Walk, when: Speed > 0}]}
      Walk: {clip: a#walk, transitions: [{to: Idle, when: Speed == 0}]}
      Work: {slot: Tool, enterWhen: Work, fade: 0.5, transitions: [Idle]}
)"}});
        figure = Spawn("{Animator: a#figure, CueListener: , children: [{name: Leg, position: [0, 2, 0]}]}");
        animator = figure->GetComponent<Animator>();
    }

    Vector3 Leg() { return figure->Child(0)->LocalPosition(); }
    // Empties the log as it reads it, so each check sees just what was heard since the last one.
    std::string TakeHeard() { return std::exchange(figure->GetComponent<CueListener>()->heard, ""); }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
};

// Five steps of 0.25 reach 1.25 rounds, a quarter of the way from 0 to 8, hence x = 2. Idle has no
// clip, so going back to it must restore the leg's resting position.
TEST_F(AnimatorTest, ALoopRaisesEachEventOnceARoundAndLeavesTheRestingPose) {
    animator->SetInteger(AnimatorHash("Speed"), 1);
    Step(5, 0.25f);
    EXPECT_EQ(Leg(), Vector3(2, 0, 0));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1.25f);
    // A single long step goes from 1.25 to 2.75 and passes 1.6, 2 and 2.6. With 0, 0.6 and 1 from
    // before, that makes three of each event, in order of time.
    Step(1, 1.5f);
    EXPECT_EQ(TakeHeard(), "< > < none cue none cue none cue ");

    animator->SetInteger(AnimatorHash("Speed"), 0);
    Step();
    EXPECT_EQ(Leg(), Vector3(0, 2, 0));
}

TEST_F(AnimatorTest, ATriggerPlaysTheOverriddenClipOnceWithACrossFade) {
    Step();
    TakeHeard();
    // An override is laid over an override here, and the running state must go on: a restart would
    // add entries to the log that is compared at the end.
    for (int i = 0; i < 3; ++i)
        animator->SetController(animator->Controller()->WithOverride("Tool", Load<AnimationClip>("a#lift")));
    animator->SetTrigger(AnimatorHash("Work"));
    // Setting a trigger that is already set changes nothing; Work is entered once.
    animator->SetTrigger(AnimatorHash("Work"));
    Step(1, 0.25f);
    // Work fades in over 0.5, so after 0.25 the leg is halfway between its rest at 2 and the
    // clip's 4.
    EXPECT_EQ(Leg(), Vector3(0, 3, 0));
    Step(3, 0.25f);
    EXPECT_EQ(Leg(), Vector3(0, 4, 0));
    Step(3, 0.25f);
    EXPECT_EQ(animator->CurrentState().nameHash, AnimatorHash("Idle"));
    EXPECT_EQ(TakeHeard(), "> < > < ");
}

TEST_F(AnimatorTest, DisablingForgetsTheStateAndTriggers) {
    animator->Play("Work");
    Step();
    // This trigger is still waiting when the figure is switched off. If it survived, the next step
    // would enter Work again instead of staying in Idle.
    animator->SetTrigger(AnimatorHash("Work"));
    figure->SetActive(false);
    figure->SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentState().nameHash, AnimatorHash("Idle"));
}

TEST_F(AnimatorTest, AnOverrideSetSurvivesTheClosingOfItsBase) {
    animator->SetController(animator->Controller()->WithOverride("Tool", nullptr));
    Step();
    AssetStore::Get().UnloadEverything();
    Step();
    EXPECT_EQ(animator->CurrentState().nameHash, 0);
    EXPECT_FALSE(animator->CurrentClip());
    // Nothing is compared after this: the animator has to cope with being disabled once its
    // controller's base is gone.
    figure->SetActive(false);
}

// The content is refused while it is being added, before any animator uses it. In the third case
// two times need six values, but three are given.
TEST_F(AnimatorTest, ThePackerRefusesWhatCouldNotPlay) {
    const std::pair<const char*, const char*> cases[] = {
        {"{asset: AnimatorController, states: {Idle: {transitions: [Idel]}}}", "no state 'Idel'; did you mean 'Idle'?"},
        {"{asset: AnimatorController, states: {Idle: {enterWhen: A>1}}}", "expected a condition"},
        {"{asset: AnimationClip, tracks: [{times: [0, 1], values: [1, 2, 3]}]}", "3 values for each time"},
        {"{asset: AnimationClip, length: 1, events: [{time: 2}]}", "outside the clip"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { AddContent({{"bad.yaml", yaml}}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

TEST(AnimationCurveTest, FollowsItsSlopesAndWraps) {
    AnimationCurve curve{{{0, 0, 2, 2}, {1, 2, 2, 2}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 2);
    curve.wrap = AnimationCurve::Wrap::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.5f);
    curve.wrap = AnimationCurve::Wrap::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 1.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

}  // namespace

/*
 * Runs tweens of one float, and of an object's rotation, in steps of chosen length and compares
 * the outcome with values worked out by hand. The fixture's Start builds a linear tween from the
 * present value over one second; its setter writes back to that value and its completion raises a
 * counter. Tests change the tween through the handle they get, before the first Step or between
 * steps.
 */
#include "engine/tweens/TransformTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class TweenTest : public Testing::EngineTest {
protected:
    Tween Start(float end) {
        return TweenValue(
                   target, [this] { return value; }, [this](float next) { value = next; }, end, 1)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }

    Ref<SceneObject> target = SceneObject::Create("Target");
    float value = 10;
    int completions = 0;
};

TEST_F(TweenTest, EachModeTakesItsOwnWay) {
    const struct {
        const char* mode;
        void (*configure)(Tween);
        // The value after each step. With a delay of 0.75, the second step is 0.25 into the run
        // and gives 12.5. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, hence 17.5.
        std::vector<float> everyHalfSecond;
    } cases[] = {
        {"plain", [](Tween) {}, {15, 20, 20}},
        {"delayed", [](Tween tween) { tween.SetDelay(0.75f); }, {10, 12.5f, 17.5f, 20}},
        {"relative", [](Tween tween) { tween.SetRelative(); }, {20, 30}},
        {"from", [](Tween tween) { tween.From().SetDelay(1); }, {20, 20, 15, 10}},
        {"from, relative", [](Tween tween) { tween.From(true); }, {20, 10}},
        {"eased", [](Tween tween) { tween.SetEase(Ease::OutQuad); }, {17.5f, 20}},
        {"restart", [](Tween tween) { tween.SetLoops(2); }, {15, 20, 15, 20}},
        {"yoyo", [](Tween tween) { tween.SetLoops(2, LoopType::Yoyo); }, {15, 20, 15, 10}},
        {"incremental", [](Tween tween) { tween.SetLoops(2, LoopType::Incremental); }, {15, 20, 25, 30}},
        {"instant", [](Tween tween) { tween.SetDuration(0); }, {20}},
    };
    for (const auto& [mode, configure, expected] : cases) {
        value = 10;
        completions = 0;
        const Tween tween = Start(20);
        configure(tween);
        std::vector<float> seen;
        // By the last expected entry the tween must have completed, once; the third step of the
        // plain case shows that it then rests.
        while (seen.size() < expected.size()) {
            Step(1, 0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, expected) << mode;
        EXPECT_EQ(completions, 1) << mode;
        EXPECT_FALSE(tween.IsActive()) << mode;
    }
}

TEST_F(TweenTest, EasesAreContinuousFromStartToEnd) {
    for (const std::int64_t number : EnumInfoOf<Ease>().values) {
        const auto ease = static_cast<Ease>(number);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f)
                << EnumName(ease) << " at " << i;
    }
}

TEST_F(TweenTest, KillingCompletesOnlyOnRequestAndOnlyOnce) {
    const Tween dropped = Start(20);
    Step(1, 0.5f);
    dropped.Kill();
    Step(1, 1);
    EXPECT_EQ(value, 15);

    const Tween completed = Start(30);
    completed.Kill(true);
    completed.Kill(true);
    // An endless tween has no end to jump to, so the value stays at 30 and no completion is added.
    Start(99).SetLoops(-1).Kill(true);
    Step(1, 1);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenPausesAndRestartsFromThePresentValue) {
    const Tween tween = Start(20).KeepWhenDone();
    Step(1, 0.25f);
    EXPECT_EQ(tween.ElapsedFraction(), 0.25f);
    tween.Pause();
    Step(1, 5);
    EXPECT_EQ(value, 12.5f);
    tween.Play();
    Step(1, 5);
    // The restart takes this 0 as its start, so halfway to 20 is 10. That run is only half done,
    // and the count stays at 1.
    value = 0;
    tween.Restart();
    Step(1, 0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndEndsSilentlyWithADestroyedOne) {
    const Tween tween = Start(20);
    target->SetActive(false);
    Step(1, 0.5f);
    target->DestroyNow();
    Step(1, 1);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TurnsTakeTheShortestWayAndLookingStaysUpright) {
    target->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 30 is 40 degrees across zero, so halfway is 10; the long way round would give
    // 190.
    TweenLocalAngles(target, {0, 30, 0}, 1).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_NEAR(target->LocalEulerAngles().y, 10, 0.01f);
    Step(1, 0.5f);

    // The height of 9 must not tilt the object: it ends up facing level to the left.
    TweenLookAt(target, {-4, 9, 0}, 1);
    Step(1, 1);
    EXPECT_LT(Angle(target->Forward(), -kRight), 0.1f);
}

}  // namespace

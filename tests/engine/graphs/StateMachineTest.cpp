/*
 * Runs a small state machine through the shared fixture and checks its path by the notes, and that
 * a misspelt state is refused.
 */
#include "GraphFixture.h"
#include "engine/graphs/ConditionNode.h"

namespace {

using namespace Engine;
using namespace Testing;
using StateMachineTest = GraphFixture;

/// Holds at its second check since it was enabled.
class Watched : public ConditionNode {
    void OnEnable() override { GraphNotes::Add("on"); }
    void OnDisable() override { GraphNotes::Add("off"); }
    bool OnCheck() override { return ++_checks == 2; }

    int _checks = 0;
};

TEST_F(StateMachineTest, TakesTheFirstOpenTransitionOneATickAndEndsInAFinalState) {
    Register<Watched>();
    // Wrong is listed first but has no condition, so it stays closed while Slow runs, and Watched
    // opens the way to Quick. Quick ends at once, yet Last follows only in the next frame.
    EXPECT_EQ(Trace(R"(
StateMachineOwner:
  states:
    Busy: {do: [Slow: 9000], transitions: [Wrong, {to: Quick, when: Watched}]}
    Wrong: [Note: wrong]
    Quick: {do: [Note: quick], transitions: [Last, Wrong]}
    Last: [Note: last, Fail]
)",
                    2),
              "on start | stop off quick | last =False ");
}

TEST_F(StateMachineTest, ThePackerRefusesAnUnknownState) {
    EXPECT_THAT([&] { Spawn("StateMachineOwner: {states: {Open: {transitions: [Opne]}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("did you mean 'Open'?")));
}

}  // namespace

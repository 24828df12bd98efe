/*
 * Two behaviours of characters are covered: following a leader within a range of distances, and
 * choosing an animation tree by the state the character was given. The first runs on a baked floor
 * and reads the results from the position and the animator's parameters. The second builds a
 * behaviour graph in YAML and watches which child tree it starts.
 */
#include "engine/animation/Animator.h"
#include "engine/graphs/BehaviourTree.h"
#include "support/game/ServiceTest.h"
#include "world/api/NpcController.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace VEK::Pelora {
namespace {

using Npcs = Testing::ServiceTest;

TEST_F(Npcs, AFollowerRunsUpBacksOffAndFidgetsOnlyWhileItStands) {
    AddContent(
        {{"floor.yaml", "template: {BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 60]}, NavigationSurface: paths}"},
         {"paths.yaml", "{asset: NavigationData, bake: {scene: floor}}"}});
    Spawn("from: floor");
    const auto leader = Spawn("position: [20, 0, 0]");
    const auto npc = Spawn(R"(
        NavigationAgent: {enabled: false}
        NavigationObstacle: {enabled: false}
        Animator:
        NpcController: {_reaquiryRate: 0.2, _followRange: [3, 6], _idleDelayRange: [1, 1], _animator: ^self,
                        _idleAnimatorIds: [{asset: ScriptableAnimatorId, _parameter: Yawn}]})");
    const auto animator = npc->GetComponent<Animator>();
    npc->GetComponent<NpcController>()->Follow(leader);
    RunFor(0.2f);
    // Clears whatever the first moments set off, so that the zero below speaks only of the time
    // spent running.
    animator->ResetTrigger(AnimatorHash("Yawn"));
    RunFor(2);
    EXPECT_EQ(animator->GetInteger(AnimatorHash("MovementState")), 2);
    EXPECT_EQ(animator->GetInteger(AnimatorHash("Yawn")), 0);
    RunFor(3);
    // The leader stands at 20 and the range is 3 to 6, so the follower stops at the far end, 20 -
    // 6 = 14. The idle delay is fixed at one second, which leaves time for a fidget.
    EXPECT_NEAR(npc->Position().x, 14, 0.2f);
    EXPECT_EQ(animator->GetInteger(AnimatorHash("MovementState")), 0);
    EXPECT_EQ(animator->GetInteger(AnimatorHash("Yawn")), 1);

    leader->SetPosition({18, 0, 0});
    RunFor(1);
    EXPECT_NEAR(npc->Position().x, 14, 0.2f) << "within its range it stays";
    leader->SetPosition({15, 0, 0});
    RunFor(2);
    // At 15 the leader is only 1 away, under the minimum of 3, so the follower backs off to 15 - 3
    // = 12.
    EXPECT_NEAR(npc->Position().x, 12, 0.2f);
}

TEST_F(Npcs, AGraphPicksTheTreeOfTheStateThatItWasPlacedIn) {
    AddContent({{"waving.yaml", "asset: ScriptableNpcAnimationState"},
                {"sitting.yaml", "asset: ScriptableNpcAnimationState"}});
    const auto npc = Spawn(R"(
        MonoNpcAnimationState:
        BehaviourTreeOwner:
          autoStart: true
          root:
            - WaitUntil: HasNpcAnimationStateNode
            - GetNpcAnimationStateNode: {OutAnimationState: $state}
            - GetExpectedTreeFromNpcAnimationStateNode:
                InStateToTree: {RunByDefault: ^Idle, StateToTreeEntries: [{RunTree: ^Wave}, {WhenState: waving, RunTree: ^Wave}]}
                InState: $state
                OutTreeToRun: $tree
            - DoesNpcAnimationStateMatchNode: {InCurrentAnimationState: $state, InExpectedAnimationState: waving, InCanCurrentBeNull: true}
            - RunGraph: $tree
        children: [{name: Idle, BehaviourTreeOwner: [WaitForever]}, {name: Wave, BehaviourTreeOwner: [WaitForever]}])");
    const auto running = [&] {
        for (const auto& child : npc->Children()) {
            if (child->GetComponent<BehaviourTreeOwner>()->IsRunning()) return child->Name();
        }
        return std::string();
    };
    // Sitting has no entry and would get the default tree, but the match node wants waving and
    // fails, so the sequence ends before RunGraph. The pair that ends on Idle shows that the entry
    // without a WhenState does not replace the default.
    for (const auto& [state, tree] : {std::pair{"waving", "Wave"}, {"", "Idle"}, {"sitting", ""}}) {
        Step(2);
        EXPECT_EQ(running(), "") << "it has no state until it is placed";
        npc->GetComponent<MonoNpcAnimationState>()->SetAnimationState(Load<ScriptableNpcAnimationState>(state));
        Step(2);
        EXPECT_EQ(running(), tree);
        // Switching the object off and on drops the state and restarts the graph, so the next
        // round waits for a placement again.
        npc->SetActive(false);
        npc->SetActive(true);
    }
}

}  // namespace
}  // namespace VEK::Pelora

/*
 * Runs behaviour trees written as YAML and compares the notes their nodes leave with an exact
 * string. Single trees go through Trace, one row per case, while the tests of restarts, logging
 * and copies drive the owners and the steps themselves. The last test runs no tree: it loads
 * faulty nodes and checks the place and the hint in the error.
 */
#include "GraphFixture.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using BehaviourTreeTest = GraphFixture;

TEST_F(BehaviourTreeTest, StockNodesRunAsDocumented) {
    // A bar stands before each step of 0.25 seconds, so Wait: 0.5 ends in the second step and
    // gives "a | | b =True". In rows with 0 frames the whole tree has to end inside the start
    // call. Slow: 9000 would need 36 steps, so a stop in its rows comes from the tree around it
    // and not from its own end.
    const struct {
        const char* root;
        int frames;
        const char* notes;
    } cases[] = {
        {"[Note: a, Wait: 0.5, Note: b]", 2, "a | | b =True "},
        {"[Note: a, Fail, Note: b]", 0, "a =False "},
        {"[Selector: [Fail, Note: a, Note: b], Try: [Fail], Note: c]", 0, "a c =True "},
        {"[Parallel: [[Wait: 0, Note: b], Note: a]]", 1, "a | b =True "},
        {"[Parallel: [Slow: 9000, [Wait: 0, Fail]]]", 1, "start | stop =False "},
        {"[Try: [Parallel: [Slow: 9000, [Wait: 0, Fail]]], Note: a]", 1, "start | stop a =True "},
        {"[Repeat: {times: 2, do: [Note: a]}]", 1, "a | a =True "},
        {"[If: {condition: {Less: [1, 1.5]}, then: {Note: a}, else: [Note: b]}, If: {condition: $n, then: Fail}]", 0,
         "a =True "},
        {"[While: {condition: {Not: {Greater: [$n, 1]}}, do: [Add: {a: $n, b: 1, result: $n}, Note: $n]}]", 2,
         "1 | 2 | =True "},
        {"[Try: [Parallel: [Repeat: [Add: {a: $n, b: 1, result: $n}], [WaitUntil: {Equal: [$n, 2]}, Fail]]], Note: $n]",
         1, "| 2 =True "},
        {"[Divide: {a: 3, b: 2, result: $x}, Multiply: {a: [1, 2], b: $x, result: $v}, JoinText: {parts: [v, $v], "
         "result: $t}, Note: $t]",
         0, "v(1.5, 3) =True "},
        {"[AddToList: {list: $l, value: a}, Note: $l.count, GetListItem: {list: $l, index: 1, result: $x}]", 0,
         "1 =False "},
        {"[Set: {variable: $Lamp.mode, value: Dim}, Equal: [$mode, Dim], Call: {operation: Lamp.Switch, arguments: "
         "[2]}, Note: $mode]",
         0, "Bright =True "},
        {"[TweenAlpha: {to: 0, ease: Linear}, Note: $Lamp.color]", 3, "| | | (1, 0, 0, 0) =True "},
        {"[TweenScale: {from: 0, ease: Linear, wait: false}, Repeat: [Note: $self.localScale]]", 2,
         "(0, 0, 0) | (0, 0, 0) | (0.5, 0.5, 0.5) "},
        {"[Try: [Parallel: [TweenPosition: {by: [0, 4, 0]}, [Wait: 0, Fail]]], Note: $self.position]", 1,
         "| (0, 4, 0) =True "},
        // A node that ends its own graph is the last to run.
        {"[Parallel: [[Finish: false, Note: a], Note: b]]", 1, "=False | "},
        {"[Set: {variable: $self.active, value: false}, Note: a]", 1, "=False | "},
        {"[Note: a, Call: BehaviourTreeOwner.Restart, Note: b]", 2, "a =True | a | a "},
        {"[Call: Destroy, Slow: 9000]", 2, "start | stop =False | "},
    };
    for (const auto& [root, frames, notes] : cases) {
        // The doubled braces are literal ones for fmt. mode is bound to the lamp's property rather
        // than given a value, so $mode follows both Set and Switch in the row that ends with
        // Bright.
        EXPECT_EQ(
            Trace(fmt::format("{{Lamp: , BehaviourTreeOwner: {{root: {}, variables: {{n: 0, mode: $Lamp.mode}}}}}}",
                              root),
                  frames),
            notes)
            << root;
    }
}

TEST_F(BehaviourTreeTest, ALateEndDoesNotEndTheNextRun) {
    const auto object = Spawn("BehaviourTreeOwner: [Slow: 1000]");
    Start(object);
    // Starting a running graph adds no second "start", just as the second stop below adds no
    // second "stop" or "=False".
    Start(object);
    Step(1, 0.75f);
    object->GetComponent<GraphOwner>()->StopBehaviour(false);
    object->GetComponent<GraphOwner>()->StopBehaviour(false);
    Start(object);
    // The first run has used 0.75 of its second when it is stopped. This step takes its delay past
    // the end, at 1.25, and that must not finish the new run, which is only 0.5 old. The new run
    // ends in the next step, at 1.25 of its own time.
    Step(1, 0.5f);
    EXPECT_EQ(GraphNotes::Take(), "start stop =False start ");
    Step(1, 0.75f);
    EXPECT_EQ(GraphNotes::Take(), "stop =True ");
}

TEST_F(BehaviourTreeTest, AFailingNodeIsLoggedWithItsPlaceAndTheTreeGoesOn) {
    // The object has no Lamp, so reading the property fails the first Note, and the Selector goes
    // on to the second.
    EXPECT_EQ(Trace("{name: Porch, BehaviourTreeOwner: [Selector: [Note: $Lamp.watts, Note: dark]]}"), "dark =True ");
    EXPECT_THAT(TakeErrors(), HasSubstr("Note in BehaviourTree on 'Porch'"));
}

TEST_F(BehaviourTreeTest, CopiesHaveTheirOwnVariablesAndFollowTheirOwnObjects) {
    AddContent({{"count.yaml",
                 "{asset: BehaviourTree, variables: {n: 0, bulb: }, root: [Add: {a: $n, b: 1, result: $n}, Note: $n, "
                 "Note: $bulb.name]}"},
                {"lamp.yaml", R"(
template:
  Blackboard: {variables: {shared: 7}}
  BehaviourTreeOwner:
    autoStart: true
    root:
      - SetProperty: {agent: ^Bulb, property: name, value: $self.name}
      - SetVariable: {agent: ^Bulb, name: n, value: $shared}
      - Add: {a: $shared, b: 10, result: $shared}
      - RunGraph: ^Bulb
  children: [{name: Bulb, BehaviourTreeOwner: {graph: count, variables: {bulb: ^Bulb}}}]
)"}});
    // Names are given before the first step, because the trees copy $self.name to the bulb when
    // they run, which is not before Step, as the empty notes show.
    const auto first = Load("lamp")->Instantiate();
    first->SetName("first");
    Load("lamp")->Instantiate()->SetName("second");
    EXPECT_EQ(GraphNotes::Take(), "");
    Step(2);
    // Each copy sets its own n from its own shared, 7, and counts to 8. If the copies had
    // variables in common, the second would start from the 17 that the first one left.
    EXPECT_EQ(GraphNotes::Take(), "8 first 8 second ");
    // Switching the object off and on runs its tree again but keeps the blackboard: shared is now
    // 17, so n becomes 18.
    first->SetActive(false);
    first->SetActive(true);
    Step();
    EXPECT_EQ(GraphNotes::Take(), "18 first ");
}

TEST_F(BehaviourTreeTest, ThePackerRefusesMistakesAtTheirLine) {
    // The row with JoinText declares no $made: the variable takes the type Text from the result
    // that writes it, so Wait refuses it.
    const std::pair<const char*, const char*> cases[] = {
        {"Wiat: 1", "did you mean 'Wait'?"},
        {"Wait: {second: 1}", "did you mean 'seconds'?"},
        {"Wait: soon", "expected a number"},
        {"Wait: $titel", "did you mean 'title'?"},
        {"Wait: $title", "$title is of type Text, but this parameter is of type Float"},
        {"Wait: $Lamp.wats", "did you mean 'watts'?"},
        {"Wait: $Lamp.color", "is of type Color"},
        {"WaitUntil: {Not: }", "'condition' is missing"},
        {"WaitUntil: {AnyOf: [~]}", "'condition' is missing"},
        {"Add: {result: 3}", "expected the $variable to write"},
        {"Add: {result: $Lamp.watts}", "cannot be set"},
        {"[JoinText: {result: $made}, Wait: $made]", "is of type Text"},
        {"Slow: {agent: $title}", "is of type Text"},
        {"Call: Lamp.Swich", "did you mean 'Switch'?"},
        {"WaitUntil: {Wait: 1}", "Wait is no ConditionNode"},
    };
    for (const auto& [node, message] : cases) {
        for (const char* frame : {"template:\n BehaviourTreeOwner:\n  variables: {{title: x}}\n  root:\n  - {}",
                                  "\nasset: BehaviourTree\nvariables: {{title: x}}\nroot:\n- {}"}) {
            // fmt::runtime is needed because the format string is a loop variable and cannot be
            // checked at compile time.
            EXPECT_THAT([&] { AddContent({{"bad.yaml", fmt::format(fmt::runtime(frame), node)}}); },
                        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.yaml:5:"), HasSubstr(message))))
                << node;
        }
    }
}

}  // namespace

/*
 * Runs small behaviour trees, written as YAML text, against a real scene and checks what their
 * nodes do. Start spawns a host object around a given root and starts its graph; Trace also steps
 * frames and returns what was noted. Notes from the graphs, the probe nodes and the end callback
 * go into the shared GraphNotes record, so one string shows both the order and the frame of
 * events. Tests that call Start directly have to take the notes themselves, or read the scene
 * objects instead. Many tests are tables of such roots with the expected trace.
 */
#include <gmock/gmock.h>

#include "engine/assets/BundleFormat.h"
#include "engine/graphs/CompositeNode.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "support/GraphProbes.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace Engine;
using Testing::GraphNotes;
using testing::HasSubstr;

/// Executes its one child a second time, without a reset, after the child's first end.
class Again : public CompositeNode {
public:
    static void Describe(Type<Again>& type) { type.Base<CompositeNode>(); }

private:
    // Shows what a loop keeps between two runs. The status of the child's first end is thrown away
    // and the child is ticked again within the same frame; the second run then decides the result.
    Status Execute() override {
        const Status status = Children()[0]->Tick();
        // The order of the two tests matters: a running child returns before the exchange, so
        // waiting does not use up the one repeat. At the first end the exchange yields false and
        // falls through; from then on it yields true.
        if (status == Status::Running || std::exchange(_isRepeated, true)) return status;
        return Children()[0]->Tick();
    }

    // This is not cleared on a reset, so a node instance repeats its child once in its whole life.
    bool _isRepeated = false;
};

/// Answers neither success, failure nor running, and notes each run and each reset.
class Aside : public CompositeNode {
public:
    static void Describe(Type<Aside>& type) { type.Base<CompositeNode>(); }

private:
    Status Execute() override {
        Testing::GraphNotes::Add("aside");
        return Status::Optional;
    }

    // Makes a reset visible in the trace, so a test can tell whether a loop resets its child
    // between elements.
    void OnReset() override { Testing::GraphNotes::Add("reset"); }
};

class NodeLibraryTest : public Testing::ServiceTest {
protected:
    // The node types must be registered before Start, whose YAML refers to them by name.
    NodeLibraryTest() { Register<Testing::Note, Again, Aside>(); }

    /// Starts the graph on a new object; its end is noted as "=True" or "=False".
    void Start(const std::string& root) {
        // The text passes through fmt, so its own braces are doubled and the single pair marks the
        // place of the root. The root is inserted as an argument, so its braces stay single. The
        // host stands away from the origin so that local and world positions differ, and the
        // inactive child Off carries a Label and a Blackboard that searches are expected to pass
        // over.
        object = Spawn(fmt::format(R"(
name: Host
position: [1, 2, 3]
BehaviourTreeOwner:
  variables: {{list: {{List: [a, b]}}, empty: {{List: }}, table: {{Dictionary: {{x: 1, y: [1, 2]}}}}, nothing: ,
              other: {{Dictionary: {{p: 7, q: 8, r: 9}}}}, none: {{Dictionary: }},
              thing: ^Thing, picture: ^Picture}}
  root: {}
children:
  - {{name: Off, active: false, Blackboard: , Label: }}
  - {{name: Picture, UiRect: [10, 10], Image: , Blackboard: }}
  - {{name: Thing, MeshRenderer: , RigidBody: }}
  - {{name: Card, SpriteRenderer: }})",
                                   root));
        // A graph without waits ends inside this call, so its end is already noted before the
        // first frame is stepped.
        object->GetComponent<GraphOwner>()->StartBehaviour(
            [](bool success) { GraphNotes::Add(success ? "=True" : "=False"); });
    }

    /// The notes of the start and of each frame after it, with "| " between frames.
    std::string Trace(const std::string& root, int frames = 0) {
        Start(root);
        // The bar is added before the step, so the notes behind a bar belong to that frame. For a
        // wait in each of two elements this gives "a | b | b =True ", where the last b is noted
        // after the loop.
        for (int i = 0; i < frames; ++i) {
            GraphNotes::Add("|");
            Step(1, 0.25f);
        }
        return GraphNotes::Take();
    }

    // The host of the latest Start. Another Start replaces the reference but does not destroy the
    // former host.
    Ref<SceneObject> object;
};

// The loops read their collection live. With the list a, b and a child that adds c while the count
// is below 4, the count goes from 2 to 3 to 4, and the notes are a b c c. If the list is replaced
// by an empty one during a wait, the loop ends with success and skips its remaining children.
TEST_F(NodeLibraryTest, NodesDoWhatTheirGraphsRelyOn) {
    const struct {
        // The whole root in YAML flow form; its nodes run in order until one fails.
        const char* root;
        // Frames of a quarter second after the start. A wait of 0 still takes one of them, and so
        // does a tween of 0.25 seconds before its node ends on the next.
        int frames;
        // Each note is followed by a space, hence the space at the end. A trace without an end
        // mark would mean that the graph is still running.
        const char* notes;
    } cases[] = {
        {"[ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, do: [Note: $e, Wait: 0]}, Note: "
         "$e]",
         2, "a | b | b =True "},
        {"[ForLoopCompositeNode: {InListParameter: $list, OutCurrentListIndex: $i, do: [Note: $i, Less: [$i, 0], Note: "
         "x]}]",
         0, "0 =False "},
        {"[ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, do: [Note: $e, If: {condition: "
         "{Less: [$list.count, 4]}, then: {AddToList: {list: $list, value: c}}}]}]",
         0, "a b c c =True "},
        {"[ForLoopCompositeNode: {InListParameter: $list, do: [Set: {variable: $list, value: $empty}, Wait: 0, Note: "
         "x]}]",
         1, "| =True "},
        {"[ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e, do: [Wait: 0, Note: $e]}, Not: $e]", 2,
         "| 1 | (1, 2) =True "},
        {"[TryGetDictionaryElementNode: {dictionary: $table, key: x, saveAs: $e}, Try: [TryGetDictionaryElementNode: "
         "{dictionary: $table, key: z, saveAs: $e}, Note: x], Note: $e]",
         0, "1 =True "},
        {"[GetComponentInChildrenNode: {type: Graphic, OutComponent: $c}, Note: $c.name, GetComponentInChildrenNode: "
         "{type: Label, OutComponent: $c}]",
         0, "Picture =False "},
        {"[Set: {variable: $found, value: $list}, GetAllBlackboardsInChildrenNode: {OutBlackboards: $found}, Note: "
         "$list.count]",
         0, "1 =True "},
        {"[SetRotationNode: {InRotation: [0, 90, 0]}, TranslateNode: {InTransform: $self, InTranslation: [0, 0, 1]}, "
         "Equal: [$self.position, [2, 2, 3]]]",
         0, "=True "},
        {"[ChangeParentSceneObjectNode: {agent: ^Thing, InKeepCurrentPosition: true}, GetPositionNode: {agent: ^Thing, "
         "InLocal: true, OutPosition: $p}, Note: $p]",
         0, "(1, 2, 3) =True "},
        {"[SetRectTransformPosition: {InPosition: 1}]", 0, "=False "},
        {"[TweenUIPositionn: {agent: ^Picture, vector: 0}]", 0, "=True "},
        {"[TweenUIPositionn: {agent: ^Picture, vector: 0, relative: true, duration: 0.25}]", 2, "| | =True "},
        {"[SineNode: {InAngleInDegree: 90, OutSine: $s}, PowNode: {InPowBase: 2, InPowPower: $s, OutResult: $s}, Note: "
         "$s]",
         0, "2 =True "},
        {"[LogText: {InLogType: Warning, InShouldSucceed: false}]", 0, "=False "},
        {"[SetFsmActivityNode: {InShouldBeActive: false}, Note: x]", 0, "=True "},
        {"[SetMaterialsPropertyNode: {InPropertyName: _Shine, InValue: [1, 2, 3]}]", 0, "=True "},
    };
    for (const auto& [root, frames, notes] : cases) EXPECT_EQ(Trace(root, frames), notes) << root;
}

// Again ticks the loop a second time after its failure. The list loop stays on Fail, so nothing
// more is noted. The dictionary loop notes its element and B anew, unless it has waited: then it
// goes back to the Wait, which costs another frame and gives "1 | B | B =False ".
TEST_F(NodeLibraryTest, ALoopExecutedAgainAfterAFailureResumesAsItsKindDoes) {
    const struct {
        // Left open on purpose of the format below, which adds the do list and the closing brace.
        const char* loop;
        const char* children;
        int frames;
        const char* notes;
    } cases[] = {
        // A list loop goes on at the child that failed.
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e", "Note: $e, Note: B, Fail", 0,
         "a B =False "},
        // A dictionary loop goes back to the child that it started the element at, or last waited for.
        {"ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e", "Note: $e, Note: B, Fail", 0,
         "1 B 1 B =False "},
        {"ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e", "Note: $e, Wait: 0, Note: B, Fail", 2,
         "1 | B | B =False "},
    };
    // The doubled brace in the format becomes the single one that closes the loop's mapping.
    for (const auto& [loop, children, frames, notes] : cases)
        EXPECT_EQ(Trace(fmt::format("[Again: [{}, do: [{}]}}]]", loop, children), frames), notes) << loop << children;
}

// The two kinds differ after a failure on the second element. The list loop resumes at Equal, so b
// is noted once; the dictionary loop starts again at its first child, so (1, 2) is noted twice.
// After a success neither goes back to the first element.
TEST_F(NodeLibraryTest, ALoopExecutedAgainWithoutAResetGoesOnFromTheElementItEndedAt) {
    const struct {
        const char* loop;
        const char* children;
        const char* notes;
    } cases[] = {
        // After success both run the last element again, from its first child.
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e", "Note: $e, Note: B",
         "a B b B b B =True "},
        {"ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e", "Note: $e, Note: B",
         "1 B (1, 2) B (1, 2) B =True "},
        // A failure on the second element keeps that element.
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e", "Note: $e, Equal: [$e, a]",
         "a b =False "},
        {"ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e", "Note: $e, Equal: [$e, 1]",
         "1 (1, 2) (1, 2) =False "},
    };
    for (const auto& [loop, children, notes] : cases)
        EXPECT_EQ(Trace(fmt::format("[Again: [{}, do: [{}]}}]]", loop, children)), notes) << loop << children;
}

// Repeat resets its child between rounds, unlike Again, so the second round begins with a or 1
// even if the first one failed on the second element. A failed round does not stop the repeat, and
// the last round gives the result.
TEST_F(NodeLibraryTest, ALoopThatIsResetStartsAtItsFirstElementAndChild) {
    const std::pair<const char*, const char*> cases[] = {
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, do: [Note: $e]}",
         "a b | a b =True "},
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, do: [Note: $e, Equal: [$e, a]]}",
         "a b | a b =False "},
        {"ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e, do: [Note: $e, Equal: [$e, 1]]}",
         "1 (1, 2) | 1 (1, 2) =False "},
    };
    // The second round starts in the next frame, so one step is needed to see it.
    for (const auto& [loop, notes] : cases)
        EXPECT_EQ(Trace(fmt::format("[Repeat: {{times: 2, do: [{}]}}]", loop), 1), notes) << loop;
}

TEST_F(NodeLibraryTest, ALoopHandlesEmptyCollectionsMissingChildrenAndOtherAnswers) {
    // The outputs are first set to z and 9, so a loop that leaves them alone can be told from one
    // that writes or empties them.
    const std::pair<const char*, const char*> cases[] = {
        // An empty list writes neither output; an empty dictionary empties its output.
        {"Set: {variable: $e, value: z}, Set: {variable: $i, value: 9}, ForLoopCompositeNode: {InListParameter: "
         "$empty, "
         "OutCurrentListElement: $e, OutCurrentListIndex: $i, do: [Note: x]}, Note: $e, Note: $i",
         "z 9"},
        {"Set: {variable: $e, value: z}, ForEachCompositeNode: {DictParameter: $none, CurrentDictElement: $e, do: "
         "[Note: "
         "x]}, Not: $e, Note: emptied",
         "emptied"},
        // Without children every element is still written.
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, OutCurrentListIndex: $i}, Note: "
         "$e, "
         "Note: $i",
         "b 1"},
        // An answer other than success, failure or running goes on to the next child, without a reset (the one
        // reset is the tree's own, after its run).
        {"ForLoopCompositeNode: {InListParameter: $list, OutCurrentListElement: $e, do: [Aside, Note: $e]}",
         "aside a aside b reset"},
        {"ForEachCompositeNode: {DictParameter: $other, CurrentDictElement: $e, do: [Aside, Note: $e]}",
         "aside 7 aside 8 aside 9 reset"},
    };
    // A failing node would end the run before the later notes, so the shared ending also checks
    // that each node in the row succeeded.
    for (const auto& [nodes, notes] : cases)
        EXPECT_EQ(Trace(fmt::format("[{}]", nodes)), fmt::format("{} =True ", notes)) << nodes;
}

// The loop keeps an index, not a key. It notes 1 from the first table, which is then replaced by
// one holding 7, 8, 9; position 1 gives 8 and position 2 gives 9, while 7 is passed over. The end
// follows the new size of three, not the old one of two.
TEST_F(NodeLibraryTest, ADictionaryChangedWhileItsLoopWaitsIsWalkedOnByPosition) {
    EXPECT_EQ(Trace("[ForEachCompositeNode: {DictParameter: $table, CurrentDictElement: $e, do: [Note: $e, Set: "
                    "{variable: $table, value: $other}, Wait: 0]}]",
                    3),
              "1 | 8 | 9 | =True ");
}

TEST_F(NodeLibraryTest, SimpleNodesChangeWhatTheyName) {
    // Each row changes something and notes it back. World position 0 below a host at (1, 2, 3) is
    // local (-1, -2, -3), and local 1 is world (2, 3, 4). A single number fills all three axes,
    // and a fill amount of 3 is cut to 1.
    const std::pair<const char*, const char*> cases[] = {
        {"SetPositionNode: {agent: ^Thing, InPosition: 0}, Note: $thing.localPosition", "(-1, -2, -3)"},
        {"SetTransformPosition: {InTransform: ^Thing, InPosition: 1, IsLocal: true}, Note: $thing.position",
         "(2, 3, 4)"},
        {"SetScaleNode: {InScale: 2}, Note: $self.localScale, ResetScaleNode, Note: $self.localScale",
         "(2, 2, 2) (1, 1, 1)"},
        {"SetRotationNode: {agent: ^Picture, InRotation: 30}, ResetRotationNode: {InRectTransform: ^Picture}, Equal: "
         "[$picture.eulerAngles, [0, 0, 0]], Note: level",
         "level"},
        {"SetRectTransformDeltaSizeNode: {agent: ^Picture, InAxis: Vertical, InSize: 30}, Note: $picture.UiRect.size",
         "(10, 30)"},
        {"CosineNode: {InAngleInDegree: 180, OutCosine: $c}, SetVector3PartsNode: {InX: $c, InZ: 2, OutVector3: $v}, "
         "Note: $v",
         "(-1, 0, 2)"},
        {"SetVelocityNode: {InRigidbody: ^Thing, InVelocity: [0, 4, 0]}, UseGravityNode: {agent: ^Thing}, Note: "
         "$thing.RigidBody.velocity, Note: $thing.RigidBody.useGravity",
         "(0, 4, 0) False"},
        {"GetParentTask: {agent: ^Thing, OutParent: $p}, Note: $p.name", "Host"},
        {"GetBlackboardInChildrenNode: {InSceneObject: $self, OutBackboard: $b}, Note: $b.name", "Picture"},
        {"EnableSceneObject: {agent: ^Off, InShouldEnable: true}, GetBlackboardInChildrenNode: {InSceneObject: $self, "
         "OutBackboard: $b}, Note: $b.name",
         "Off"},
        {"EnableComponentRaw: {agent: ^Picture:Image}, Note: $picture.Image.enabled, EnableComponent: "
         "{InComponentToChange: ^Picture:Image, InShouldEnable: true}, Note: $picture.Image.enabled",
         "False True"},
        {"ImageFillAmount: {InImage: ^Picture, InFillMethod: Vertical, InFillAmount01: 3}, Note: "
         "$picture.Image.fillAmount",
         "1"},
        {"SetSpriteOnRendererNode: {agent: ^Card, InSprite: {asset: Sprite}}, GetProperty: {agent: ^Card, property: "
         "SpriteRenderer.sprite, result: $s}, AllOf: [$s], PauseGameNode, Note: shown",
         "shown"},
    };
    for (const auto& [nodes, notes] : cases)
        EXPECT_EQ(Trace(fmt::format("[{}]", nodes)), fmt::format("{} =True ", notes)) << nodes;
}

// The note x stands behind the node in the loop and appears in no row: once the graph has ended,
// the rest of its children must not run. Setting the activity to true ends the run and starts a
// new one in the next frame. Destroy takes effect later, so that row waits for it and ends after
// the bar.
TEST_F(NodeLibraryTest, ANodeCanEndItsOwnGraphInTheMiddleOfALoop) {
    const std::pair<const char*, const char*> cases[] = {
        {"SetFsmActivityNode: {InShouldBeActive: false}", "a =True | "},
        {"SetFsmActivityNode: {InShouldBeActive: true}", "a =True | a "},
        {"EnableSceneObject", "a =False | "},
        {"[Call: Destroy, WaitForever]", "a | =False "},
    };
    for (const auto& [node, notes] : cases) {
        EXPECT_EQ(Trace(fmt::format("[ForLoopCompositeNode: {{InListParameter: $list, OutCurrentListElement: $e, do: "
                                    "[Note: $e, {}, Note: x]}}]",
                                    node),
                        1),
                  notes)
            << node;
        // The last row has already destroyed its host, hence the check. The other hosts must go
        // before the next row, since a graph that still runs would add its notes to the following
        // trace.
        if (object) object->DestroyNow();
    }
}

TEST_F(NodeLibraryTest, ANodeCanPoolItsOwnObject) {
    InstallContent({{"leaf.yaml", R"(
template:
  name: Leaf
  BehaviourTreeOwner:
    autoStart: true
    root: [Note: falls, RecycleSceneObject: {InInstanceToRecycle: $self, InTemplateOfInstance: {_assetGuid: !guid leaf}}, Note: x]
)"}});
    // The second pass spawns after the first leaf has gone back to the pool, so a graph that
    // recycled its own object must be able to start again.
    for (int use = 0; use < 2; ++use) {
        Start("[SpawnSceneObject: {InTemplateToSpawn: {_assetGuid: '" + GuidOf("leaf") +
              "'}, InShouldReparent: true}]");
        RunFor(1);
        // Whether the host's graph ends before or after the leaf's first note is left open. The
        // leaf's x must not appear, because its graph stops at the recycling.
        EXPECT_THAT(GraphNotes::Take(), testing::AnyOf("=True falls ", "falls =True "));
        EXPECT_FALSE(object->Find("Leaf"));
    }
}

TEST_F(NodeLibraryTest, ImagesAreLoadedAndClearedAndAFailedLoadChangesNothing) {
    InstallContent({{"coin.yaml", "asset: Sprite"}});
    const std::string guid = "'" + GuidOf("coin") + "'";
    const std::string load = "SetSpriteByGuidNode: {agent: ^Picture, InSpriteGuid: " + guid + "}";
    // The flag tells whether the picture shows a sprite at the end. Rows that begin with the load
    // start from a visible image, so they can tell clearing from leaving it alone; the last row's
    // second node fails and keeps the old sprite.
    const std::pair<std::string, bool> cases[] = {
        {load, true},
        {"SetSpriteActionAsyncNode: {InImage: ^Picture, InSpriteGuid: {_assetGuid: " + guid + "}}", true},
        {load + ", SetSpriteActionAsyncNode: {InImage: ^Picture}", false},
        {load + ", SetSpriteByGuidNode: {agent: ^Picture}", false},
        {load + ", ClearSpriteActionNode: {agent: ^Picture}", false},
        {load + ", SetSpriteByGuidNode: {agent: ^Picture, InSpriteGuid: ''}", true},
    };
    for (const auto& [nodes, isShown] : cases) {
        Start("[" + nodes + "]");
        // Loading may take several frames, so time must pass before the sprite is read.
        RunFor(0.5f);
        EXPECT_EQ(object->GetComponentInChildren<Image>()->GetSprite() != nullptr, isShown) << nodes;
    }
    // The notes pile up over the whole table and are taken once. Only their end is compared: the
    // row before the last succeeds and the last one fails.
    EXPECT_THAT(GraphNotes::Take(), testing::EndsWith("=True =False "));
    EXPECT_THAT(TakeErrors(), HasSubstr("SetSpriteByGuidNode"));
}

TEST_F(NodeLibraryTest, RenderersFadeTheirOwnMaterialAndKeepItsColour) {
    Trace(
        R"([SetRendererColorNode: {agent: ^Thing, InColor: "#FF0000"}, SetRendererAlphaNode: {agent: ^Thing, InAlpha: 0.5},
        TweenRendererAlphaNode: {agent: ^Thing, endValue: 0}])",
        1);
    // The alpha was set to 0.5 and is halfway to 0 after one frame of 0.25 seconds, which gives
    // 0.25. Red must survive both changes of alpha.
    EXPECT_EQ(object->GetComponentInChildren<Renderer>()->OwnMaterial()->BaseColor(), Color(1, 0, 0, 0.25f));
}

TEST_F(NodeLibraryTest, TrailsAreClearedAndParticlesEmitted) {
    const auto comet = Spawn(
        "{TrailRenderer: , ParticleSystem: , BehaviourTreeOwner: [ClearTrailRendererNode, EmitParticleBurst: "
        "{Particles: ^self, EmissionCount: 7}]}");
    // The trail needs movement over some frames to gain points. The graph does not run yet, as it
    // has no autoStart.
    for (const float x : {1.0f, 2.0f}) {
        comet->SetPosition({x, 0, 0});
        Step();
    }
    // Without points here, the later check for zero would prove nothing.
    ASSERT_GT(comet->GetComponent<TrailRenderer>()->PointCount(), 0u);
    // The system may have emitted particles on its own during the steps, so the burst is measured
    // as a difference. No frame is stepped between the two counts, as both nodes finish inside
    // StartBehaviour.
    const auto before = comet->GetComponent<ParticleSystem>()->ParticleCount();
    comet->GetComponent<GraphOwner>()->StartBehaviour();
    EXPECT_EQ(comet->GetComponent<TrailRenderer>()->PointCount(), 0u);
    EXPECT_EQ(comet->GetComponent<ParticleSystem>()->ParticleCount(), before + 7);
}

TEST_F(NodeLibraryTest, ThePackerRefusesAWrongParameterWithItsPlace) {
    // An unknown parameter name, a word where a vector belongs, and an object variable where a
    // vector belongs.
    for (const char* node :
         {"SetScaleNode: {InSkale: 1}", "SetScaleNode: {InScale: big}", "SetScaleNode: {InScale: $self}"}) {
        // The node stands on the third line of the generated file, after template and
        // BehaviourTreeOwner, so the error has to name bell.yaml:3. It is thrown while the content
        // is added, before a graph could run.
        EXPECT_THAT(
            [&] { AddContent({{"bell.yaml", fmt::format("template:\n  BehaviourTreeOwner:\n    - {}", node)}}); },
            testing::ThrowsMessage<ContentError>(HasSubstr("bell.yaml:3")))
            << node;
    }
}

TEST_F(NodeLibraryTest, WhatIsMissingOrWrongIsLoggedAndFailsTheNode) {
    // The two logging rows would otherwise succeed, so they are made to fail to fit the shared
    // expectation. LogText fills its placeholders once: the first receives the text {}, which is
    // not filled again, the second receives null, and the third has no parameter left and stays
    // {}.
    const std::pair<const char*, const char*> cases[] = {
        {"ForLoopCompositeNode: {InListParameter: $nothing}", "no list"},
        {"ForEachCompositeNode: {DictParameter: $nothing}", "no dictionary"},
        {"SetVelocityNode: {InRigidbody: $nothing}", "RigidBody is missing"},
        {"UseGravityNode", "RigidBody is missing"},
        {"InvokeActionNode: {Action: $nothing}", "nothing to call"},
        {"SpawnSceneObject", "is missing"},
        {"NpcFollowNode", "NpcController is missing"},
        {"EnableComponent", "Component is missing"},
        {"SetObjectToBlackboardInRunGraphOnClickComponent: {InTargetSceneObject: $self}",
         "No MonoRunGraphOnClick found!"},
        {"SetMaterialsPropertyNode: {InMaterials: [], InValue: [1, 2, 3]}",
         "Unhandled material property type: Vector3"},
        {R"(LogText: {InLogType: Error, InMessage: "{}-{}-{}", InParameters: ["{}", $nothing], InShouldSucceed: false})",
         "{}-null-{}"},
        {"[LogVariableValue: {InLogType: Error, InVariable: $nothing, InAdditionalMessage: Oh}, Fail]",
         "Oh - nothing: null"},
    };
    for (const auto& [node, error] : cases) {
        EXPECT_EQ(Trace(fmt::format("[{}]", node)), "=False ") << node;
        // Taking the errors inside the loop ties each message to its own row, so an earlier row
        // cannot satisfy a later one.
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
    }
}

TEST_F(NodeLibraryTest, AnInterruptedFadeEndsAsItsSettingsSay) {
    // The fade goes from alpha 1 to 0 and is halfway when it is stopped. By default it jumps to
    // its end, 0; without completeOnKill it stays at 0.5. IsFrom turns it round, so it starts at 0
    // and its end is the former alpha of 1.
    const std::pair<const char*, float> cases[] = {
        {"", 0}, {"completeOnKill: false", 0.5f}, {"IsFrom: true", 1}, {"waitActionFinish: false", 0}};
    for (const auto& [settings, alpha] : cases) {
        Trace(fmt::format("[TweenUIFade: {{agent: ^Picture, endValue: 0, {}}}]", settings), 1);
        object->GetComponent<GraphOwner>()->StopBehaviour();
        // A full second more shows that a stopped fade does not move on: 0.5 must still be 0.5.
        Step(1, 1);
        EXPECT_EQ(object->GetComponentInChildren<Image>()->Alpha(), alpha) << settings;
    }
}

TEST_F(NodeLibraryTest, MaterialsTakeValuesByTheirKind) {
    // The material is collected in a list that the host does not declare, then changed through
    // that list.
    Start(R"([GetRendererMaterialNode: {InParent: $self, OutMaterial: $m}, AddToList: {list: $all, value: $m},
          SetMaterialsPropertyNode: {InMaterials: $all, InPropertyName: _A, InValue: true},
          SetMaterialsPropertyNode: {InMaterials: $all, InPropertyName: _B, InValue: [1, 2]}])");
    const auto material = object->GetComponentInChildren<Renderer>()->OwnMaterial();
    // A truth value is stored as the integer 1, and two numbers are stored as a vector whose last
    // two parts are zero.
    EXPECT_EQ(material->GetInt(PropertyId("_A")), 1);
    EXPECT_EQ(material->GetVector(PropertyId("_B")), Vector4(1, 2, 0, 0));
}

TEST_F(NodeLibraryTest, SpawnedObjectsReturnToTheirPoolAlsoAfterAFailedFarewell) {
    // The leaf's graph serves as its farewell: it takes half a second and then fails, and the
    // object must reach the pool even so.
    InstallContent({{"leaf.yaml", R"(
template:
  name: Leaf
  BehaviourTreeOwner: [Note: farewell, Wait: 0.5, Fail]
  RunGraphBeforeNodeGraphRecycle: {_graphOwner: ^self}
)"}});
    const std::string guid = "{_assetGuid: '" + GuidOf("leaf") + "'}";
    const std::string spawn = "SpawnSceneObject: {InTemplateToSpawn: " + guid + ", OutObjectSpawned: $leaf}";

    Start("[" + spawn + "]");
    // Stops the host while the spawn is still pending. This gives the first =False in the notes,
    // and the variable must stay unset even after the load has had time to finish.
    object->GetComponent<GraphOwner>()->StopBehaviour(false);
    RunFor(1);
    EXPECT_FALSE(object->GetComponent<GraphOwner>()->FindVariable("leaf").Get().Reference());

    Start("[" + spawn +
          ", Note: $leaf.position, RecycleSceneObject: {InInstanceToRecycle: $leaf, InTemplateOfInstance: " + guid +
          ", InAnimateBeforeDestroy: true, InWaitUntilFinished: true}]");
    // One second outlasts the farewell's wait of 0.5, for which the recycling node itself waits.
    // The farewell's failure becomes the node's own, hence the closing =False.
    RunFor(1);
    EXPECT_EQ(GraphNotes::Take(), "=False (1, 2, 3) farewell =False ");
    // The reference still leads to the object, which is inactive: it was pooled, not destroyed.
    EXPECT_FALSE(object->GetComponent<GraphOwner>()->FindVariable("leaf").Get().As<Ref<SceneObject>>()->IsActiveSelf());
}

TEST_F(NodeLibraryTest, ATriggerConditionAnswersOnceForEachTaggedEntry) {
    // The trigger's graph repeats without a limit, so it would note the name again if the
    // condition answered more than once for an entry.
    Spawn(R"(
BoxCollider: {isTrigger: true}
BehaviourTreeOwner:
  autoStart: true
  root: [Repeat: [WaitUntil: {CheckTriggerEfficient: {specifiedTagOnly: true, objectTag: Cat, saveSceneObjectAs: $who}}, Note: $who.name]])");
    // Lets the graph start and wait before something enters.
    Step(2);
    Spawn("{name: Rex, BoxCollider: , RigidBody: {isKinematic: true}}");
    Step(3);
    Spawn("{name: Tom, tag: Cat, BoxCollider: , RigidBody: {isKinematic: true}}");
    // Tom stays inside the box for these five steps, yet his name is expected once; Rex has no Cat
    // tag and is passed over.
    Step(5);
    EXPECT_EQ(GraphNotes::Take(), "Tom ");
}

}  // namespace

/*
 * Runs small behaviour graphs written as YAML and checks what their nodes do to labels, buttons,
 * views, events and world texts. A test spawns an object with a graph, lets it run, and then
 * compares the state of objects or the text that Note nodes have left in GraphNotes. That text
 * tells how far a graph got and in what order.
 */
#include "ViewTest.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Canvas.h"
#include "presentation/api/IWorldTextService.h"
#include "presentation/hud/HudButtonDefinition.h"
#include "presentation/views/PlainViews.h"
#include "support/GraphProbes.h"

namespace VEK::Pelora {
namespace {

using Testing::GraphNotes;

class UiNodeTest : public ViewTest {
protected:
    UiNodeTest() { Register<Testing::Note>(); }
};

TEST_F(UiNodeTest, NodesChangeAndMeasureTheirElement) {
    // Pairs a node list with the notes it has to leave, each note ending in a space. The position
    // case also shows clamping: on the 200 by 100 rect, 1.5 counts as 1 and gives x = 200, while
    // 0.25 gives y = 25.
    const std::pair<const char*, const char*> cases[] = {
        {"SetGraphicColorNode: {InColor: '#FF0000'}, SetGraphicAlphaNode: {InAlpha01: 0}, Equal: [$Label.color, "
         "'#FF000000'], Note: red",
         "red "},
        {"SetUiInteractiveNode: {InSetInteractive: false}, Note: $Button.interactable, SetUiInteractiveNode, Note: "
         "$Button.interactable",
         "False True "},
        {"SetTextToTextfield: {InText: Hay}, SetTextSizeOfTextfield: {InFontSize: 12}, Note: $Label.text, Note: "
         "$Label.fontSize",
         "Hay 12 "},
        {"GetWorldPositionOfPointInRectTransformNode: {InRelativePosition: [1.5, 0.25], OutWorldPosition: $p}, Note: "
         "$p",
         "(200, 25, 0) "},
        {"Set: {variable: $limit, value: 60.0}, GetTextPreferredValues: {InText: ^self, InString: a b c d e f, "
         "InWidth: $limit, OutHeight: $free}, "
         "GetTextPreferredValues: {InText: ^self, InString: a b c d e f, InWidth: $limit, InHeight: $limit, OutHeight: "
         "$wrapped}, Less: [$free, $wrapped], Note: wraps",
         "wraps "},
        {"Selector: [GetUiElementTransformNode: {InIdentifier: {asset: UiElementIdentifier}, WaitForSuccess: false}, "
         "Note: none]",
         "none "},
    };
    const auto canvas = Spawn("Canvas:");
    for (const auto& [nodes, notes] : cases) {
        // Doubled braces come out of fmt::format as single ones; the nodes go in as an argument,
        // so their own braces stay as they are.
        Spawn(fmt::format("{{UiRect: {{anchor: BottomLeft, size: [200, 100]}}, Label: , Button: , BehaviourTreeOwner: "
                          "{{autoStart: true, root: [{}]}}}}",
                          nodes),
              canvas);
        Step();
        EXPECT_EQ(GraphNotes::Take(), notes) << nodes;
    }
}

TEST_F(UiNodeTest, AGraphFindsAViewAndGivesItTheNewCamera) {
    InstallContent({{"title.yaml", View("SceneTitleView")}});
    const auto graph = Spawn("BehaviourTreeOwner: [GetUiViewInstanceNode: {InViewToGet: {_viewGuid: '" +
                             GuidOf("title") + "'}, OutView: $view}, RebindCameraNode: {agent: $view}, Note: bound]")
                           ->GetComponent<GraphOwner>();
    // This start comes before the view is open and must not reach the Note: two starts are
    // expected to leave one note.
    graph->StartBehaviour();
    const auto title = Open<SceneTitleView>("title");
    // FindMainCamera returns whatever this field holds, so the view, opened under the old camera,
    // has to be rebound to get the new one.
    scene->camera = Spawn("Camera:")->GetComponent<Camera>();
    graph->StartBehaviour();
    EXPECT_EQ(GraphNotes::Take(), "bound ");
    EXPECT_EQ(title->GetComponent<Canvas>()->GetCamera(), scene->camera);
}

TEST_F(UiNodeTest, AnEventConditionHoldsOnceForTheEventsSinceItWasWatched) {
    Spawn(R"(
BehaviourTreeOwner:
  autoStart: true
  root: [Repeat: [WaitUntil: {ScriptableEventListenCondition: {ScriptableGameEvent: {asset: ScriptableGameEvent, gameEventTypeName: HideHudEvent}}}, Note: heard]])");
    // The first event goes out before the graph has had a frame; the other three go out together,
    // six frames later. One note in all means that such a burst counts once.
    for (const int events : {1, 0, 3, 0}) {
        for (int i = 0; i < events; ++i) Events()->SendEvent<HideHudEvent>();
        Step(3);
    }
    EXPECT_EQ(GraphNotes::Take(), "heard ");
}

TEST_F(UiNodeTest, GraphsOpenAndCloseWorldTexts) {
    InstallContent({{"text.yaml", "template: {Label: , WorldText: ^self}"}});
    const std::string guid = "'" + GuidOf("text") + "'";
    AddServiceAsset("{asset: WorldTextService, _worldTextInfoRef: " + guid + ", _worldTextPersistentRef: " + guid +
                    "}");
    AddServiceAsset("{asset: FloatingTextService}");
    Spawn(R"(
position: [5, 0, 0]
BehaviourTreeOwner:
  autoStart: true
  root:
    - OpenWorldTextNode: {InText: Mill, OutWorldText: $text}
    - Wait: 1
    - CloseWorldTextNode: $text
    - Wait: 1
    - DisplayFloatingTextOnWorldNode: {InFloatingText: Shut, InLocationInWorld: $self})");
    const auto shown = [] { return Scenes::Get().FindComponents<WorldText>(); };
    // The checks fall at 0.5, 1.5 and 2.5 seconds, between the opening at 0, the closing at 1 and
    // the floating text at 2.
    RunFor(0.5f);
    EXPECT_EQ(shown().at(0)->Position(), Vector3(0, 3, 0));
    RunFor(1);
    EXPECT_TRUE(shown().empty());
    RunFor(1);
    // With $self as its place the text stands 3 above the object at x = 5; the first text was
    // given no place and stood 3 above the origin.
    EXPECT_EQ(shown().at(0)->Position(), Vector3(5, 3, 0));
}

}  // namespace
}  // namespace VEK::Pelora

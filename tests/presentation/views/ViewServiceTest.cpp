/*
 * Drives the view service through whole openings and closings and checks how views are ordered,
 * which events they send, what stays cached and which camera draws them. Tests write views as YAML
 * with View, open them by asset name through Open and then look at the live objects. Some go on to
 * a second opening, because a cached view comes back as the same object with the state it was left
 * in. Loading takes time, so they wait with Await, RunFor or RunUntil before they look.
 */
#include "ViewTest.h"
#include "app/api/Initializers.h"
#include "content/api/IAssetsLoader.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Canvas.h"
#include "presentation/api/SimpleButtons.h"
#include "presentation/api/UiViewEvents.h"
#include "presentation/hud/HudButtonDefinition.h"
#include "presentation/views/PlainViews.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Ref<Canvas> CanvasOf(const Ref<AUiViewNew>& view) {
    return view->GetComponent<Canvas>();
}

TEST_F(ViewTest, ViewsAreOrderedCachedAndKeptToOneOfAClass) {
    InstallContent({{"hud.yaml", View("NewDayDialogView", "_sortingOrderRange: Hud, _shouldBeCached: false")},
                    {"title.yaml", View("SceneTitleView")}});
    std::vector<std::string> events;
    Events()->AddListener<UiViewOpenedEvent>([&] { events.emplace_back("opened"); });
    Events()->AddListener<UiViewClosedEvent>([&] { events.emplace_back("closed"); });

    const auto hud = Open<NewDayDialogView>("hud");
    const auto title = Open<SceneTitleView>("title");
    // The orders fit a base for the range, 100 for Hud and 200 by default, plus the number of
    // views already open: 100 + 0 and 200 + 1. Closing the hud further down therefore moves the
    // title to 200.
    EXPECT_EQ(CanvasOf(hud)->SortingOrder(), 100);
    EXPECT_EQ(CanvasOf(title)->SortingOrder(), 201);

    // Opening an open view closes it and opens the same cached object again, which adds a closed
    // and an opened event. Ids belong to openings, not to objects: the title had 2 and now has 3.
    EXPECT_EQ(Open<SceneTitleView>("title"), title);
    EXPECT_EQ(title->InstanceInfo().Id, 3);
    EXPECT_THAT(events, ElementsAre("opened", "opened", "closed", "opened"));

    Views()->Close(hud->InstanceInfo().Id);
    // The hud is not cached, so closing destroys it, and a Ref to a destroyed object tests false.
    Step();
    EXPECT_FALSE(hud);
    EXPECT_EQ(CanvasOf(title)->SortingOrder(), 200);

    Await(Views()->CloseAllAsync());
    EXPECT_FALSE(Open<NewDayDialogView>("title"));
    EXPECT_THAT(TakeErrors(), HasSubstr("does not contain a component of VEK::Pelora::NewDayDialogView!"));
    // The title was closed into the cache and is destroyed there; the next Open has to make a
    // fresh one instead of returning the dead object.
    title->GetSceneObject()->DestroyNow();
    EXPECT_TRUE(Open<SceneTitleView>("title"));
}

TEST_F(ViewTest, AnEnvironmentReplacesTheWorldWhileAViewNeedsIt) {
    InstallContent({{"stage.yaml", "template: {name: Stage, Camera: }"},
                    {"talk.yaml", View("SceneTitleView", "_conversationEnvironmentRef: !guid stage")},
                    {"note.yaml", View("NewDayDialogView")}});
    std::vector<std::string> events;
    Events()->AddListener<ConversationLayerClosedEvent>([&] { events.emplace_back("layer"); });
    Events()->AddListener<UiViewClosedEvent>([&] { events.emplace_back("view"); });

    const auto talk = Open<SceneTitleView>("talk");
    // This view asks for no environment itself, but while talk holds one it is drawn by the
    // stage's camera too, and nearer to it than talk: 11 against 41.
    const auto note = Open<NewDayDialogView>("note");
    Views()->RefreshCameraOfActiveViews();
    EXPECT_FALSE(Shown("MainCamera"));
    EXPECT_EQ(Views()->Camera(), Shown("Stage")->GetComponent<Camera>());
    EXPECT_EQ(CanvasOf(note)->Mode(), CanvasSpace::Camera);
    EXPECT_EQ(CanvasOf(note)->PlaneDistance(), 11);
    EXPECT_EQ(CanvasOf(talk)->PlaneDistance(), 41);

    Await(Views()->CloseAsync(talk));
    // Once the view that needs the stage goes, the layer's event comes before the view's own. The
    // note stays open and falls back to an overlay on layer 5, the standard layer set in ViewTest.
    EXPECT_THAT(events, ElementsAre("layer", "view"));
    EXPECT_TRUE(Shown("MainCamera"));
    EXPECT_FALSE(Shown("Stage"));
    EXPECT_EQ(CanvasOf(note)->Mode(), CanvasSpace::Overlay);
    EXPECT_EQ(note->GetSceneObject()->Layer(), 5);
}

TEST_F(ViewTest, HudViewsOfOneRunNeverCloseEachOther) {
    InstallContent({{"cached.yaml", View("SceneTitleView")},
                    {"loaded.yaml", View("SceneTitleView")},
                    {"other.yaml", View("NewDayDialogView")}});
    // Opened and closed once, this view comes from the cache in the run below, while the other one
    // of its class still has to be loaded. Both must end up open, although opening them one by one
    // would leave a single view of the class.
    Await(Views()->CloseAsync(Open<SceneTitleView>("cached")));
    Open<NewDayDialogView>("other");
    const auto step =
        Spawn("HudInitializer: {_uiViewToLoadAndShow: ['" + GuidOf("cached") + "', '" + GuidOf("loaded") + "']}");
    EXPECT_EQ(Await(step->GetComponent<IAsyncInitializer>()->InitializeAsync()), "");
    for (const char* path : {"cached", "loaded"})
        EXPECT_TRUE(Views()->GetActiveView<AUiViewNew>(GuidOf(path))->IsActiveAndEnabled());
    EXPECT_FALSE(Views()->IsViewActive(GuidOf("other")));
}

TEST_F(ViewTest, GraphsWaitForViewsAndElements) {
    InstallContent({{"mark.yaml", "asset: UiElementIdentifier"},
                    {"title.yaml", View("SceneTitleView", "", R"(  children:
    - UiRect: {anchor: BottomLeft, size: [200, 100]}
      RegisterUiIdentifier: {_identifier: mark, _rectTransform: ^self})")},
                    {"guide.yaml", R"(template:
  name: Guide
  BehaviourTreeOwner:
    variables: {title: {ScriptableViewGuid: {asset: ScriptableViewGuid, _viewGuid: !guid title}}}
    root:
      - GetUiPositionFromUiElementNode:
          {InUiElementIdentifier: mark, InRelativePositionInElement: [2, -1], InOffsetInPixel: [0, 5], OutPosition: $self.position}
      - WaitUntil: {EventListenUiViewOpenedNode: {InViewToWait: $title}}
      - WaitUntil: {EventListenUiViewClosedNode: {InViewToWait: $title}})"}});
    const auto guide = Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("guide")))
                           ->Instantiate()
                           ->GetComponent<GraphOwner>();
    guide->StartBehaviour();
    RunFor(0.1f);
    guide->RestartBehaviour();  // the first look-up must end nothing of the second
    RunFor(0.4f);
    const auto title = Open<SceneTitleView>("title");
    RunFor(0.5f);
    // The relative position [2, -1] is clamped to [1, 0]: on the 200 by 100 element that is (200,
    // 0), and the offset adds 5 to y.
    EXPECT_EQ(guide->Position(), Vector3(200, 5, 0));
    EXPECT_TRUE(guide->IsRunning());
    Views()->Close(title);
    Step();
    // One close ends the graph, so it must have passed its wait for the opening before that.
    EXPECT_FALSE(guide->IsRunning());
}

TEST_F(ViewTest, AFadeThatIsStoppedWhileLoadingClosesItsView) {
    InstallContent({{"fade.yaml", View("FadeToColorDialog", "_image: ^self", "  Panel:")}});
    const auto owner =
        Spawn(
            "BehaviourTreeOwner: [OpenFadeToColorDialog: {InFadeToColorGuid: {asset: ScriptableViewGuid, _viewGuid: '" +
            GuidOf("fade") + "'}}]")
            ->GetComponent<GraphOwner>();
    owner->StartBehaviour();
    // No frame runs between start and stop, so the view is still loading when the graph ends. The
    // later start without a stop shows that the same graph does open the fade when left alone.
    owner->StopBehaviour();
    RunFor(1);
    EXPECT_FALSE(Views()->IsViewActive(GuidOf("fade")));
    owner->StartBehaviour();
    RunFor(1);
    EXPECT_TRUE(Ui::IsOverUi({5, 5}));
}

TEST_F(ViewTest, HudButtonsFollowTheirConditionsAlsoAfterReopening) {
    InstallContent({{"button.yaml",
                     "template: {name: Button, UiRect: [90, 90], Image: , Button: , SimpleIconButton: {_iconImage: "
                     "^self, _button: ^self}}"},
                    {"icon.yaml", "{asset: Sprite}"},
                    {"definition.yaml",
                     "{asset: HudButtonDefinition, _iconImageRef: !guid icon, _gameEventsToCheck: [{asset: "
                     "ScriptableGameEvent, gameEventTypeName: HideHudEvent}]}"},
                    {"panel.yaml",
                     View("HudButtonPanel", R"(_buttonTemplateRef: !guid button, _transformWhereToSpawnButtons: ^self,
    _buttonsAndBehaviours: [{_buttonDefinition: !guid definition, _conditionToDisplayTreeOwner: ^Condition, _actionOnPressTreeOwner: ^Press}])",
                          R"(  children:
    - {name: Switch}
    - {name: Condition, BehaviourTreeOwner: {variables: {switch: ^Switch}, root: [AllOf: [$switch.active]]}}
    - {name: Press, BehaviourTreeOwner: [SetProperty: {agent: ^Switch, property: active, value: false}]})")}});
    const auto panel = Open<AUiViewNew>("panel");
    ASSERT_TRUE(RunUntil([this] { return hands.Find("Button") != nullptr; }));
    hands.Click("Button");
    // The click has turned Switch off through the Press graph. The panel is cached, so the switch
    // is still off after reopening and the button has to stay away.
    Await(Views()->CloseAsync(panel));
    Open<AUiViewNew>("panel");
    EXPECT_FALSE(hands.Find("Button"));

    panel->GetSceneObject()->Find("Switch")->SetActive(true);
    // HideHudEvent is the event on which the definition has its condition checked. Two checks
    // within one frame must still give one button, not two.
    for (int time = 0; time < 2; ++time) Events()->SendEvent<HideHudEvent>();
    Step();
    EXPECT_EQ(panel->GetSceneObject()->GetComponentsInChildren<SimpleIconButton>().size(), 1u);
}

}  // namespace

}  // namespace VEK::Pelora

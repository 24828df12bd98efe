/*
 * Checks what a toolbox registers, in which order it answers, and how it lives on across scene
 * loads. Marks with labels serve as tools: as a component, as an asset and as a plain object. They
 * share one interface, so the label that a lookup returns tells which of several candidates was
 * registered first. Most tests spawn a MonoToolbox from text and then ask through the static
 * Toolbox. Only the first toolbox of a runtime takes effect, so a test that needs several restarts
 * the runtime between them.
 */
#include <gmock/gmock.h>

#include "app/api/Initializers.h"
#include "app/toolbox/MonoToolbox.h"
#include "client/GameTypes.h"
#include "engine/assets/SceneLoading.h"
#include "support/EngineTest.h"

namespace {

using namespace VEK::Pelora;

/// A service that says which one it is.
struct IMark : Interface {
    std::string label;
};

// The described field is what lets the scene texts below set the label.
struct Mark : Component, IMark {
    static void Describe(Type<Mark>& type) { type.Field("label", &Mark::label); }
};

// The same mark as a data asset, for the lists of assets that the toolbox and the startup step
// take.
struct MarkAsset : DataAsset, IMark {
    static void Describe(Type<MarkAsset>& type) { type.Field("label", &MarkAsset::label); }
};

// Neither component nor asset, so it can reach a toolbox through AddTool() alone.
struct PlainMark : Object, IMark {
    explicit PlainMark(std::string text) { label = std::move(text); }
};

/// An engine with the game's types and no toolbox yet.
struct ToolboxTest : Testing::EngineTest {
    ToolboxTest() { RegisterTypes(); }

    void RegisterTypes() {
        RegisterGameTypes(TypeRegistry::Get());
        Register<Mark, MarkAsset>();
    }

    /// A new runtime, so that the next toolbox is the first again.
    void Restart() {
        // The types have to be registered again after the restart, before any text that names them
        // is spawned.
        RestartRuntime();
        RegisterTypes();
    }

    /// The label of a mark, else the class name; "" for none.
    static std::string LabelOf(const Ref<Object>& found) {
        if (!found) return "";
        if (const auto mark = found.As<IMark>()) return mark->label;
        return found->TypeName();
    }

    // Needs a current toolbox that is itself a component.
    static Ref<SceneObject> ToolboxObject() { return Toolbox::Current().As<Component>()->GetSceneObject(); }
};

TEST_F(ToolboxTest, RegistersItsAssetsInOrderThenTheComponentsOnAndBelowItDepthFirst) {
    struct Case {
        std::string toolbox;
        std::function<Ref<Object>()> ask;
        std::string answer;
    };
    const auto mark = [] { return Toolbox::Get<IMark>().As<Object>(); };
    // Asks for the base class, so the toolbox can be the answer too. It is no mark, and LabelOf()
    // then gives its class name.
    const auto component = [] { return Ref<Object>(Toolbox::Get<Component>()); };
    // Assets come before components, and a null entry in their list is passed over. An object's
    // own components follow in the order they are listed, the toolbox among them, and then the
    // children, each with its descendants before the next. An inactive object is skipped, but a
    // disabled component on an active one still counts.
    const Case cases[] = {
        {"{MonoToolbox: {_scriptableTools: [null, {asset: MarkAsset, label: asset}]}, Mark: {label: own}}", mark,
         "asset"},
        {"{MonoToolbox: {_scriptableTools: [{asset: MarkAsset, label: 1}, {asset: MarkAsset, label: 2}]}}", mark, "1"},
        {"{Mark: {label: before}, MonoToolbox: }", component, "before"},
        {"{MonoToolbox: , Mark: {label: after}}", component, "MonoToolbox"},
        {"{MonoToolbox: , children: [{Mark: {label: child}}], Mark: {label: own}}", mark, "own"},
        {"{MonoToolbox: , children: [{children: [{Mark: {label: grandchild}}]}, {Mark: {label: second}}]}", mark,
         "grandchild"},
        {"{MonoToolbox: , children: [{active: false, Mark: {label: hidden}}, {Mark: {label: shown}}]}", mark, "shown"},
        {"{MonoToolbox: , children: [{Mark: {label: disabled, enabled: false}}, {Mark: {label: enabled}}]}", mark,
         "disabled"},
    };
    for (const Case& each : cases) {
        // Without a new runtime the toolbox of the first case would stay current and answer for
        // the later ones.
        Restart();
        Spawn(each.toolbox);
        EXPECT_EQ(LabelOf(each.ask()), each.answer) << each.toolbox;
    }

    Restart();
    Spawn("{MonoToolbox: , children: [{active: false, Mark: {label: hidden}}]}");
    EXPECT_EQ(LabelOf(mark()), "") << "an inactive descendant is not registered";
    Toolbox::AddTool(MakeOwned<PlainMark>("added"));
    EXPECT_EQ(LabelOf(mark()), "added");
    // Adding a second tool of the same type does not replace the first; lookups go on returning
    // the earlier one.
    Toolbox::AddTool(MakeOwned<PlainMark>("later"));
    EXPECT_EQ(LabelOf(mark()), "added");

    Restart();
    Spawn("{MonoToolbox: , Mark: {label: own}}");
    Toolbox::AddTool(MakeOwned<PlainMark>("added"));
    EXPECT_EQ(LabelOf(mark()), "own") << "what steps add comes after the toolbox's own";
}

TEST_F(ToolboxTest, ItsObjectOutlivesSceneLoadsAndASecondToolboxStaysInert) {
    AddContent(
        {{"startup.yaml", R"(
scene:
  - {name: Toolbox, MonoToolbox: , children: [{name: Service, Mark: {label: service}}]}
  - name: Steps
    AddToToolboxInitializer: {_moveChildrenOfSceneObject: [^Moved]}
    children: [{name: Moved, Mark: {label: moved}}])"},
         {"next.yaml", "scene: [{name: Other, MonoToolbox: {_scriptableTools: [{asset: MarkAsset}]}, Mark: }]"}});
    // Loaded beside the open scenes; the load of "next" below is the one that closes them.
    Await(LoadSceneAsync("startup", LoadSceneMode::Additive));
    const Ref<IToolbox> toolbox = Toolbox::Current();
    ASSERT_TRUE(toolbox);
    // The toolbox has left the scene it was loaded with, which is why a single load does not take
    // it along.
    EXPECT_EQ(ToolboxObject()->GetScene()->Name(), "KeptAcrossLoads");
    EXPECT_EQ(Scenes::Get().FindObject("Steps")->GetComponent<ISyncInitializer>()->Initialize(), "");
    // Taken before the next load, as the reference turns empty if its object is destroyed.
    const Ref<SceneObject> moved = Scenes::Get().FindObject("Moved");

    Await(LoadSceneAsync("next", LoadSceneMode::Single));
    EXPECT_EQ(Toolbox::Current(), toolbox);
    // The moved mark is registered as well, but later, so the service is still the first of its
    // type.
    EXPECT_EQ(Toolbox::Get<Mark>()->label, "service");
    EXPECT_TRUE(moved) << "moved under the toolbox, it is kept with it";
    // The second toolbox's object stays in its own scene, and its component exists without having
    // been made current or filled.
    const Ref<SceneObject> other = Scenes::Get().FindObject("Other");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetScene()->Name(), "next");
    EXPECT_FALSE(other->GetComponent<MonoToolbox>()->Get<Object>()) << "it registered nothing, itself included";
}

TEST_F(ToolboxTest, TheStepMovesWhatIsActiveUnderTheToolboxAndRegistersItBeforeItsAssets) {
    Spawn("MonoToolbox:");
    // First carries no component but has an active and an inactive child, Second carries a mark
    // itself, and the asset list starts with a null entry that must be passed over.
    const Ref<SceneObject> steps = Spawn(R"(
name: Steps
AddToToolboxInitializer:
  _moveChildrenOfSceneObject: [^First, ^Second]
  _moveDataAssets: [null, {asset: MarkAsset, label: asset}]
children:
  - name: First
    position: [10, 0, 0]
    children:
      - {name: Inner, position: [1, 2, 3], Mark: {label: inner}}
      - {name: Hidden, active: false, Mark: {label: hidden}}
  - {name: Second, Mark: {label: second}})");
    const auto step = steps->GetComponent<ISyncInitializer>();
    EXPECT_EQ(step->Description(), "AddToToolboxInitializer");
    EXPECT_EQ(step->Initialize(), "");

    EXPECT_EQ(Toolbox::Get<IMark>()->label, "inner")
        << "the first entry's descendants, before the second and the assets";
    // Asked for by its own class the asset is found, though for the shared interface it stands
    // behind the moved components.
    EXPECT_EQ(Toolbox::Get<MarkAsset>()->label, "asset");
    const Ref<SceneObject> inner = ToolboxObject()->Find("Inner");
    ASSERT_TRUE(inner);
    // First stands at x 10, so Inner was at (11, 2, 3) in the world. Under the toolbox it keeps
    // (1, 2, 3) as its local position instead of keeping its place in the world.
    EXPECT_EQ(inner->LocalPosition(), Vector3(1, 2, 3)) << "its local placement stays";
    EXPECT_TRUE(ToolboxObject()->Find("Second"));
    EXPECT_TRUE(steps->Find("First/Hidden")) << "an inactive object is neither moved nor registered";
    EXPECT_TRUE(steps->Find("First")) << "an object without components stays";
}

TEST_F(ToolboxTest, BeforeAnyToolboxEveryUseFailsAndNoneIsMade) {
    EXPECT_THROW(Toolbox::Get<IMark>(), MissingObjectError);
    EXPECT_THROW(Toolbox::AddTool(MakeOwned<PlainMark>("lost")), MissingObjectError);
    const auto steps = [this](const std::string& assets) {
        return Spawn("AddToToolboxInitializer: {_moveDataAssets: " + assets + "}")->GetComponent<ISyncInitializer>();
    };
    // With nothing to move or add, the step doesn't need a toolbox and succeeds; one asset is
    // enough to make it fail.
    EXPECT_EQ(steps("[]")->Initialize(), "");
    EXPECT_THROW(steps("[{asset: MarkAsset}]")->Initialize(), MissingObjectError);
    // None of the failed calls above may have created a toolbox on the side.
    EXPECT_FALSE(Toolbox::Current());
}

TEST_F(ToolboxTest, ADebugExtensionIsAChildOfAToolboxThatIsAComponent) {
    // A toolbox that is no component and so has no scene object to hang a child on.
    struct PlainToolbox : Object, IToolbox {
        void AddTool(Owned<Object>) override {}
        Detail::Link Find(WantedType) override { return {}; }
    };
    const auto plain = MakeOwned<PlainToolbox>();
    // Counted beforehand, so that an extension left at the top of a scene would be noticed.
    const size_t roots = Scenes::Get().AllRoots().size();
    ToolboxExtensions::AddDebugExtension<Mark>(Ref<IToolbox>(plain));
    EXPECT_EQ(Scenes::Get().AllRoots().size(), roots);

    Spawn("MonoToolbox:");
    ToolboxExtensions::AddDebugExtension<Mark>(Toolbox::Current());
    // The child is named after the extension's type.
    const Ref<SceneObject> extension = ToolboxObject()->Find("Mark");
    ASSERT_TRUE(extension);
    EXPECT_TRUE(extension->GetComponent<Mark>());
}

}  // namespace

/*
 * Packs a small set of sources held in memory and checks what comes out: nested templates with
 * their links, bundles with variants and dependencies, and the messages for faulty content. The
 * fixture registers `Bell`, a component with a field for many kinds of value, and `sources` uses
 * it in a scene and two templates. Fault tests copy `sources`, add or change a file and compare
 * the text of the error, with its file and line. Other tests load the result through AddContent,
 * or write the packed files to a folder and start the runtime from it.
 */
#include <gmock/gmock.h>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/SceneLoading.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "pack/Bundling.h"
#include "pack/Folders.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

// Covers the kinds of value that the packer has to check: an enum, a number, an asset reference, a
// plain text, a list of GUIDs, a link to an object and an operation to call.
struct Bell : Component {
    enum class Tone { Low, High };

    static void Describe(Type<Bell>& type) {
        // These strings are the names that the YAML uses, and the error messages suggest them for
        // near misses, so renaming one changes the expected texts below.
        type.Field("tone", &Bell::tone)
            .Field("rings", &Bell::rings)
            .Field("motto", &Bell::motto)
            .Field("guid", &Bell::guid)
            .GuidField<TextAsset>("mottos", &Bell::mottos);
        type.Field("rope", &Bell::rope).Field("onPull", &Bell::onPull).Operation("Ring", &Bell::Ring);
    }
    void Ring() { ++rings; }

    Tone tone = Tone::Low;
    int rings = 0;
    Ref<TextAsset> motto;
    std::string guid;
    std::vector<std::string> mottos;
    Ref<SceneObject> rope;
    OperationCall onPull;
};

struct PackTest : Testing::EngineTest {
    // Registration comes before any packing, because the sources name Bell and its fields.
    PackTest() { Register<Bell>(); }

    // The set is small but joined up. `first` is in the shipped bundle and also built in as
    // Core/Motto. The folders words.large and words.small both give an asset named words/motto, as
    // two variants. The tower places things/bell twice, once with a child removed and once with a
    // changed tone and a moved rope, and links to an object inside the second copy.
    const Pack::Files sources{{"bundles.yaml", R"(
            builtIn: {scenes: [boot], assets: {Core/Motto: first}}
            bundles:
              start: {paths: [boot, first], shipped: true}
              things: {paths: [things]}
              words: {paths: [words]})"},
                              {"boot.yaml", "scene: [{Bell: {motto: first}}]"},
                              {"first.txt", "First"},
                              {"words.large/motto.txt", "RING"},
                              {"words.small/motto.txt", "ring"},
                              {"things/bell.yaml", R"(
            template:
              Bell: {rings: 1, motto: words/motto, rope: ^Rope, onPull: ^self:Ring}
              children: [{name: Rope}, {name: Clapper}])"},
                              {"things/tower.yaml", R"(
            template:
              layer: Water
              Bell: {rope: ^Right/Rope, guid: !guid things/bell, mottos: [!guid first, !guid words/motto]}
              children:
                - {name: Left, from: things/bell, overrides: {Clapper: !remove }}
                - name: Right
                  from: things/bell
                  Bell: {tone: High}
                  overrides: {Rope: {position: [0, -2, 0]}})"}};
};

TEST_F(PackTest, TemplatesNestWithOverridesAndKeepTheirLinks) {
    AddContent(sources);
    const Ref<SceneObject> tower = Load("things/tower")->Instantiate();
    const Ref<Bell> left = tower->Find("Left")->GetComponent<Bell>();
    const Ref<Bell> right = tower->Find("Right")->GetComponent<Bell>();
    // Fires the operation written as `^self:Ring` in the template. It has to reach the Bell of
    // this copy: rings goes from 1 to 2 on the right, and the left must stay at 1.
    right->onPull();

    EXPECT_EQ(std::pair(left->tone, left->rings), std::pair(Bell::Tone::Low, 1));
    EXPECT_EQ(std::pair(right->tone, right->rings), std::pair(Bell::Tone::High, 2));
    // The template says `^Rope`, and each copy has to resolve that to its own child, not to the
    // other copy's.
    EXPECT_EQ(left->rope, tower->Find("Left/Rope"));
    // The tower's `^Right/Rope` reaches into a placed template, so both links must end at the same
    // object.
    EXPECT_EQ(right->rope, tower->GetComponent<Bell>()->rope);
    EXPECT_EQ(right->rope->LocalPosition().y, -2);
    // The rope names no layer; it takes Water from the tower, two levels up.
    EXPECT_EQ(right->rope->Layer(), LayerNamed("Water"));
    EXPECT_FALSE(tower->Find("Left/Clapper"));
    EXPECT_EQ(tower->GetComponent<Bell>()->guid, GuidOf("things/bell"));
}

TEST_F(PackTest, AFaultStopsItWithFileLineAndTheNearestName) {
    // The first text is a line put into a template, the second the message without its place.
    // Where a known name is close, as 'ringz' is to 'rings', the message suggests it; where none
    // is, as with 'Loud', it lists the choices or says what to do instead. Cases on YAML syntax
    // expect the parser's complaint followed by advice.
    const std::pair<const char*, const char*> cases[] = {
        {"Bell: {ringz: 1}", "Bell has no field 'ringz'; did you mean 'rings'?"},
        {"Bell: {guid: Ring, now}",
         "Bell has no field 'now'; quote a text that has a comma, a colon or braces, as in {text: \"Hello, you\"}"},
        {"Belll:", "unknown type 'Belll'; did you mean 'Bell'?"},
        {"Bell: {motto: words/moto}", "no asset is named 'words/moto'; did you mean 'words/motto'?"},
        {"Bell: {guid: !guid frist}", "no asset is named 'frist'; did you mean 'first'?"},
        {"Bell: {motto: sounds/gong}",
         "no asset is named 'sounds/gong': there is no file sounds/gong.* in the content or its art; name an asset "
         "that exists, or add it"},
        {"Bell: {motto: bundles}", "no asset is named 'bundles': name an asset that exists, or add it"},
        {"Bell: {motto: things/tower#Gong}",
         "no asset is named 'things/tower#Gong': things/tower has no 'Gong'; add it there, or name an asset that "
         "exists"},
        {"Bell: {guid: [3, 4]}", "expected a text, found a list; to write its items as one text, quote them: \"3, 4\""},
        {"Bell: {guid: things/bell}", "this field takes a text; write '!guid things/bell', or put the name in quotes"},
        {"Bell: {rope: ^Bat}", "no object is named 'Bat'; did you mean 'Bad'?"},
        {"Bell: {onPull: ^self:Rinng}", "'Bad' has no operation 'Rinng'; did you mean 'Ring'?"},
        {"Bell: {tone: Hihg}", "Tone has no value 'Hihg'; did you mean 'High'?"},
        {"Bell: {tone: Loud}", "Tone has no value 'Loud'; use 'Low' or 'High'"},
        {"Bell: {rings: many}", "expected a whole number, found 'many'"},
        // A reference, or a GUID where the field says what its code loads, names an asset of that kind.
        {"Bell: {motto: things/bell}",
         "this field wants a TextAsset, but things/bell is a Template; name a TextAsset (words/...)"},
        {"Bell: {mottos: [!guid first, !guid things/tower]}",
         "mottos wants a TextAsset, but things/tower is a Template; name a TextAsset (words/...)"},
        {"Bell: {mottos: [!guid boot]}", "mottos wants a TextAsset, but boot is a Scene; name a TextAsset (words/...)"},
        {"postion: [0, 0, 0]", "an object has no 'postion'; did you mean 'position'?"},
        {"from: things/bad", "'things/bad' is placed inside itself"},
        {"from: first",
         "'first' is a TextAsset, no template; place a template (things/...) instead: a model, or an asset written as "
         "template: {...} in a .yaml file"},
        {"name: Twice", "'name' is written twice; keep one"},
        {"colour: red",
         "an object has no 'colour'; it has 'name', 'tag', 'layer', 'active', 'position', 'rotation', 'scale', "
         "'children', 'overrides' and 'from', and a component's name starts with a capital letter"},
        {"Bell: {rope: ^Steeple}", "no object is named 'Steeple': name an object of this tree, or give one that name"},
        {"Xylophone: !remove", "there is no 'Xylophone' to remove; remove only what is there"},
        {"Bell: 3", "expected the fields of Bell as a map; write them as {field: value, ...}"},
        {"Bell: &loop {rope: *loop}",
         "nested too deeply; nest fewer maps and lists, and write no alias inside the value of its own anchor"},
        {"Bell: {motto: Ring: now}",
         "end of map flow not found; close each { and [, and quote a text that has a comma, a colon, brackets or "
         "braces"},
        {"children: [{name: A], B}",
         "illegal flow end; close each { and [, and quote a text that has a comma, a colon, brackets or braces"},
        {"- A", "end of map not found; indent each line of a map or list as the others"},
        {"\tBell: {}",
         "a tab at column 3 indents this line; YAML indents with spaces only, so put spaces in place of the tab"},
        {"Bell: {motto: *nosuch}", "no anchor is named 'nosuch'; define &nosuch before this *nosuch in the same file"},
        {"Bell: {guid: &tone bell, motto: *toen}", "no anchor is named 'toen'; did you mean 'tone'?"},
        {"Bell: {guid: &tone bell, motto: *bells}",
         "no anchor is named 'bells'; name one of those defined before it, 'tone', or define &bells before this *bells "
         "in the same file"},
        {"tag: Bell: loud",
         "illegal map value; quote a text that has a colon, and indent a map under a key only where nothing follows "
         "its colon"},
        {"tag: @bell", "unknown token; quote a text that starts with @, ` or %"},
        {"Bell: {motto: Lost something?, guid: Ring}",
         "unknown token; quote a text that has a ? within braces or brackets, as in {en: \"Lost something?\"}"},
        {"tag: \"a\\q\"",
         "unknown escape character: q; write \\\\ for a backslash, or quote the text with ' in place of \""},
        {"tag: *", "alias not found after *; write the name of an anchor after *, or quote a text that starts with *"},
        {"tag: &", "anchor not found after &; write a name after &, or quote a text that starts with &"},
        {"tag: &a &b bell", "cannot assign multiple anchors to the same node; give a value one anchor"},
    };
    for (const auto& [line, message] : cases) {
        Pack::Files faulty = sources;
        // The tested line goes third, after "template:" and the name, which is why the expected
        // place is things/bad.yaml:3. Its two spaces of indentation put it in the same map as the
        // name, so "name: Twice" is a duplicate and a leading tab stands at column 3. The object
        // is called Bad, which explains the suggestion for `^Bat`.
        faulty["things/bad.yaml"] = std::string("template:\n  name: Bad\n  ") + line + "\n";
        // StrEq compares the whole text, so a case also fails if the packer reports a further
        // fault.
        EXPECT_THAT([&] { Pack::PackContent(faulty); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(std::string("things/bad.yaml:3: ") + message)));
    }
}

TEST_F(PackTest, AFileThatIsNotReadIsNamedWhereItsAssetIsWanted) {
    Pack::Files faulty = sources;
    faulty["words/note.yml"] = "asset: TextAsset\n";
    faulty["things/bad.yaml"] = "template:\n  name: Bad\n  Bell: {motto: words/note}\n";
    EXPECT_THAT([&] { Pack::PackContent(faulty); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(
                    "things/bad.yaml:3: no asset is named 'words/note': the file words/note.yml would give it, but the "
                    "packer reads no .yml file; rename it to words/note.yaml")));
}

TEST_F(PackTest, ASecondDocumentInAFileIsRefusedWhereItBegins) {
    Pack::Files faulty = sources;
    faulty["things/bad.yaml"] = "template:\n  name: Bad\n---\ntemplate:\n  name: Lost\n";
    EXPECT_THAT([&] { Pack::PackContent(faulty); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(
                    "things/bad.yaml:4: a second document begins here, after '---', and would be left out; a file "
                    "holds one, so put this one in a file of its own")));
    // A leading `---` and a closing `...` are markers around a single document, so their presence
    // alone must not be taken for a second one.
    faulty["things/bad.yaml"] = "---\ntemplate:\n  name: Bad\n...\n";
    EXPECT_NO_THROW(Pack::PackContent(faulty));
}

TEST_F(PackTest, AnEmptyYamlFileIsRefusedWithWhatItMayHold) {
    Pack::Files faulty = sources;
    faulty["things/empty.yaml"] = "";
    // A file with nothing but a comment and a blank line has no YAML content, so it counts as
    // empty just as a file of no bytes does.
    faulty["things/notes.yaml"] = "# to do: a gong\n\n";
    const std::string advice =
        ": the file is empty; write in it one of 'asset', 'assets', 'scene', 'template', 'sounds' or 'texts', or "
        "remove it";
    // Both files appear in a single exception, one per line, so a packer that stops at the first
    // empty file fails here.
    EXPECT_THAT([&] { Pack::PackContent(faulty); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("things/empty.yaml:1" + advice + "\nthings/notes.yaml:1" + advice)));
}

TEST_F(PackTest, EveryMissingTemplateIsSaidOnceAtItsPlace) {
    Pack::Files faulty = sources;
    faulty["things/stages.yaml"] = R"(assets:
  one: {template: {from: art/stage1}}
  two: {template: {from: art/stage2}}
  three: {template: {from: things/stages#two}}
  four: {template: {from: things/bell}}
)";
    const auto missing = [](const std::string& name) {
        return "no asset is named '" + name + "': there is no file " + name +
               ".* in the content or its art; name an asset that exists, or add it";
    };
    EXPECT_THAT(
        [&] { Pack::PackContent(faulty); },
        testing::ThrowsMessage<ContentError>(testing::StrEq("things/stages.yaml:2: " + missing("art/stage1") +
                                                            "\nthings/stages.yaml:3: " + missing("art/stage2"))));
}

TEST_F(PackTest, EveryFileThatIsNotUtf8IsRefusedAtTheLineOfItsFirstBadByte) {
    Pack::Files faulty = sources;
    // 0xF6 cannot occur in UTF-8. The escape ends before the `n`, since that is no hexadecimal
    // digit.
    faulty["things/latin1.yaml"] = "template:\n  name: K\xF6nig\n";
    faulty["words.large/motto.txt"] = "RING\nRING \xC3";
    // The extra .import file is checked as well, although nothing here refers to it.
    faulty["first.txt.import"] = "\xFF";
    EXPECT_THAT([&] { Pack::PackContent(faulty); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("first.txt.import:1: the byte 0xFF is not UTF-8; save the file as UTF-8\n"
                                   "things/latin1.yaml:2: the byte 0xF6 is not UTF-8; save the file as UTF-8\n"
                                   "words.large/motto.txt:2: the byte 0xC3 is not UTF-8; save the file as UTF-8")));
}

TEST_F(PackTest, AnAssetNamedTwiceIsRefusedAtBothPlaces) {
    Pack::Files twice = sources;
    twice["things.small/bell.yaml"] = "\ntemplate: {name: Small}";
    EXPECT_THAT([&] { Pack::PackContent(twice); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(
                    "things/bell.yaml:2: another asset is named 'things/bell' too, at things.small/bell.yaml:2; rename "
                    "one of them")));
}

TEST_F(PackTest, WritesTheSameBundlesEachTimeWithVariantsDependenciesAndABuiltInStore) {
    const Pack::PackedFiles packed = Pack::PackContent(sources);
    // Packing the same sources again must give equal bytes, so nothing that differs between runs,
    // such as a time or the order of a hash table, may reach the content.
    EXPECT_EQ(packed.content, Pack::PackContent(sources).content);
    // `start` is listed because it is marked as shipped; AssetDatabaseBundle is not in
    // bundles.yaml and comes from the packer. `things` and the two variants stay out of this list.
    EXPECT_EQ(packed.app.at("Android/StreamingBundlesManifest.json"),
              "{\"_serializedAllBundles\": [\"AssetDatabaseBundle\", \"start\"]}\n");

    // The manifest is itself an asset inside the bundle named like its folder, so it is read back
    // through the store as a runtime would read it.
    const auto manifest =
        AssetStore::Get().Open(packed.content.at("Android/Android"))->Load("AssetBundleManifest").As<BundleManifest>();
    std::string listed;
    for (const BundleManifest::Entry& entry : manifest->bundles) {
        EXPECT_EQ(entry.hash, BundleHash(packed.content.at("Android/" + entry.name)));
        // Writes a bundle as its name, a star for a variant, and its first dependency after `>`.
        // Further dependencies would not show in this text.
        listed += entry.name + (entry.isVariant ? "*" : "") +
                  (entry.allDependencies.empty() ? " " : ">" + entry.allDependencies[0] + " ");
    }
    // `things` depends on words.large because things/bell refers to words/motto, and of the two
    // variants the large one is recorded.
    EXPECT_EQ(listed, "AssetDatabaseBundle start things>words.large words.large* words.small* ");

    Pack::WriteFolder(options.appFolder, packed.app);
    RestartRuntime();
    // Comes after the restart and before the scene loads, since the scene holds a Bell.
    Register<Bell>();
    const Ref<TextAsset> motto = LoadScene(0, LoadSceneMode::Single)->Roots()[0]->GetComponent<Bell>()->motto;
    EXPECT_EQ(motto->text, "First");
    // Compares identity, not text. The scene's link, the built-in name Core/Motto and the name
    // `first` in the start bundle must lead to one object, or the asset would exist twice in
    // memory.
    EXPECT_EQ(motto, AssetStore::Get().LoadBuiltIn<TextAsset>("Core/Motto"));
    EXPECT_EQ(motto, AssetStore::Get().Open(packed.content.at("Android/start"))->Load("first"));
}

TEST_F(PackTest, ABundleHoldsEitherVariantsOrPlainAssets) {
    Pack::Files mixed = sources;
    // The words bundle already takes words.large and words.small; this file has no suffix and
    // falls under the same path. In byte order '.' comes before '/', so it sorts after both
    // variant folders.
    mixed["words/zither.txt"] = "Read after the variants";
    EXPECT_THAT([&] { Pack::PackContent(mixed); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("mixes variants and plain assets")));
}

TEST_F(PackTest, LeavesAFolderOfOtherThingsAlone) {
    // The folder holds a file that no packing wrote. WriteFolder must throw instead of treating
    // the folder as its own output.
    WriteFileAtomically(folder.Path("home/letter.txt"), "Dear Rosalie");
    EXPECT_THAT([&] { Pack::WriteFolder(folder.Path("home"), Pack::PackContent(sources).content); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("left alone")));
}

}  // namespace

/*
 * Packs YAML sources into the bytes of one bundle and opens those bytes through the asset store.
 * The fixture's bundle mixes compressed and uncompressed entries, so that assets and scenes are
 * read both ways. The first tests load them in varying orders and repeatedly. The later ones
 * damage a smaller bundle byte by byte and check that opening it fails, or that lazy and full
 * decoding agree about it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneLoading.h"
#include "engine/assets/TextAsset.h"
#include "pack/Library.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Refers to two texts of the same bundle, one stored plainly and one compressed, so loading a
// Board before its texts exercises both.
struct Board : DataAsset {
    static void Describe(Type<Board>& type) { type.Field("small", &Board::small).Field("large", &Board::large); }
    Ref<TextAsset> small;
    Ref<TextAsset> large;
};

// The text is the same at each call, because tests compare a loaded asset with a fresh Essay().
// The numbers vary from line to line: 0, 919, 838 and so on. It goes into single-quoted YAML, so
// it must not contain an apostrophe.
std::string Essay() {
    std::string text;
    for (int line = 0; line < 200; ++line) text += "Line " + std::to_string(line * 7919 % 1000) + " of the essay. ";
    return text;
}

// Each entry ends in a comma, the last one too, which YAML allows in a bracketed list.
std::string Plots() {
    std::string scene = "scene: [";
    for (int plot = 0; plot < 150; ++plot)
        scene += "{name: Plot" + std::to_string(plot) + ", children: [{name: Seed}]},";
    return scene + "]";
}

class BundleAssetsTest : public Testing::EngineTest {
protected:
    BundleAssetsTest() {
        Register<Board>();
        file = Pack({
            {"a.yaml", "assets:\n  Words: {asset: TextAsset, text: Welcome}\n  Essay: {asset: TextAsset, text: '" +
                           Essay() +
                           "'}\n  Board: {asset: Board, small: a#Words, large: a#Essay}\n"
                           "  post: {template: {name: Post, children: [{name: Top}]}}\n"},
            {"yard.yaml", "scene: [{name: Gate, children: [{name: Latch}]}]"},
            {"field.yaml", Plots()},
        });
    }

    static std::string Pack(const Pack::Files& sources) {
        return EncodeBundle(Pack::Library(sources, Pack::AllAssetKinds()).AsOneBundle());
    }

    /// Small assets, a large one, a template, a small scene and a large one.
    std::string file;
};

TEST_F(BundleAssetsTest, AssetsLoadInAnyOrderTwiceAsTheSameObjectAndAgainAfterTheBundleIsReopened) {
    const PackedBundle lazily = DecodeBundleLazily(file);
    const auto isCompressed = [&](const char* name) {
        // The iterator is dereferenced unchecked, so the name must be one that the bundle holds.
        return std::ranges::find(lazily.assets, std::string(name), &PackedAsset::name)->isCompressed;
    };
    // Checks the premise of the test: if the packer's choice of what to compress changed, the
    // loads below could cover just one of the two ways.
    ASSERT_TRUE(isCompressed("a#Essay") && isCompressed("field"));
    ASSERT_FALSE(isCompressed("a#Words") || isCompressed("a#Board") || isCompressed("yard"));

    // Sorted, with capitals before small letters, as next_permutation requires in order to visit
    // all 24 orders before it reports the end.
    std::vector<std::string> order{"a#Board", "a#Essay", "a#Words", "a#post"};
    do {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2] + " " + order[3]);
        const Ref<AssetBundle> bundle = AssetStore::Get().Open(file);
        for (const std::string& name : order) {
            const Ref<Object> asset = bundle->Load(name);
            ASSERT_TRUE(asset) << name;
            // A second load must hand out the object of the first, not a copy.
            EXPECT_EQ(bundle->Load(name), asset) << name;
        }
        const auto words = bundle->Load("a#Words").As<TextAsset>();
        const auto essay = bundle->Load("a#Essay").As<TextAsset>();
        const auto board = bundle->Load("a#Board").As<Board>();
        EXPECT_EQ(words->text, "Welcome");
        EXPECT_EQ(essay->text, Essay());
        EXPECT_EQ(board->small, words);
        EXPECT_EQ(board->large, essay);
        const auto post = bundle->Load("a#post").As<SceneObject>();
        ASSERT_EQ(post->ChildCount(), 1);
        EXPECT_EQ(post->Name(), "Post");
        EXPECT_EQ(post->Child(0)->Name(), "Top");
        // LoadAll returns the four assets and leaves out the bundle's two scenes.
        EXPECT_THAT(bundle->LoadAll(), testing::UnorderedElementsAre(board, essay, words, post));

        // Unloading ends the assets, so references still held turn empty. The next round opens the
        // same bytes afresh.
        bundle->Unload();
        EXPECT_FALSE(words);
        EXPECT_FALSE(board);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(BundleAssetsTest, AScenesBundleGivesItWholeEachTimeAndAfterItsAssetsHaveLoaded) {
    const Ref<AssetBundle> bundle = AssetStore::Get().Open(file);
    // Counts a root only if its one child came along with it, so a plot that lost its Seed lowers
    // the total.
    const auto plotCount = [](const Ref<Scene>& scene) {
        return std::ranges::count_if(scene->Roots(), [](const Ref<SceneObject>& root) {
            return root->Name().starts_with("Plot") && root->ChildCount() == 1 && root->Child(0)->Name() == "Seed";
        });
    };
    for (int time = 0; time < 3; ++time) {
        const Ref<Scene> yard = LoadScene("yard", LoadSceneMode::Additive);
        ASSERT_EQ(yard->Roots().size(), 1u);
        EXPECT_EQ(yard->Roots().front()->Name(), "Gate");
        EXPECT_EQ(yard->Roots().front()->Child(0)->Name(), "Latch");
        EXPECT_EQ(plotCount(LoadScene("field", LoadSceneMode::Additive)), 150);
        // From the second round on, the scenes are loaded after all assets have been; the first
        // round covers the opposite order.
        bundle->LoadAll();
    }
}

// Flips one bit in each byte in turn and also cuts the file at each length, from empty to one byte
// short. The bundle is kept small because it is opened twice for each of its bytes.
TEST_F(BundleAssetsTest, ADamagedBundleIsRefusedWhenItIsOpened) {
    const std::string small = Pack({
        {"a.yaml", "assets:\n  Words: {asset: TextAsset, text: Welcome}\n  Board: {asset: Board, small: a#Words}\n"},
        {"yard.yaml", "scene: [{name: Gate, children: [{name: Latch}]}]"},
    });
    for (std::size_t i = 0; i < small.size(); ++i) {
        std::string garbled = small;
        garbled[i] ^= 0x40;
        EXPECT_THROW(AssetStore::Get().Open(garbled), ContentError) << i;
        EXPECT_THROW(AssetStore::Get().Open(small.substr(0, i)), ContentError) << i;
    }
}

/// Damage behind a correct digest can only come from a faulty packer; the bundle is refused as a whole all the same,
/// and what opens holds what the bundle says.
TEST_F(BundleAssetsTest, AResealedDamagedBundleOpensLazilyExactlyWhenItOpensWhole) {
    const std::string small = Pack({
        {"a.yaml", "assets:\n  Words: {asset: TextAsset, text: Welcome}\n  Board: {asset: Board, small: a#Words}\n"},
        {"yard.yaml", "scene: [{name: Gate, children: [{name: Latch}, {name: Hinge, tag: Metal}]}]"},
    });
    const std::size_t header = 5 + 16;  // the magic and the digest
    // Confirms the header's length: sealing the bare body again must give back the same file, or
    // the loop below would damage the wrong bytes.
    ASSERT_EQ(SealBundle(small.substr(header)), small);
    for (std::size_t i = header; i < small.size(); ++i) {
        // Each value flips a single bit; -128 is the top bit of a signed char.
        for (const char flip : {1, 2, 4, 8, 16, 64, -128}) {
            std::string body = small.substr(header);
            body[i - header] ^= flip;
            const std::string resealed = SealBundle(body);
            // Stays empty if the bundle is refused. Just ContentError counts as a refusal; any
            // other exception fails the test.
            std::optional<std::string> whole;
            try {
                whole = EncodeBundle(DecodeBundle(resealed));
            } catch (const ContentError&) {
            }
            std::optional<PackedBundle> lazily;
            try {
                lazily = DecodeBundleLazily(resealed);
            } catch (const ContentError&) {
            }
            ASSERT_EQ(lazily.has_value(), whole.has_value()) << i << " ^ " << int{flip};
            if (!lazily) continue;
            // Lazy decoding leaves the assets in their encoded form, so they are expanded before
            // the two results can be compared.
            for (PackedAsset& asset : lazily->assets) asset.Expand();
            // A flipped bit can still leave a readable bundle, for example by turning the W of
            // Welcome into a V. Both ways of decoding must then give the same content.
            EXPECT_EQ(EncodeBundle(*lazily), *whole) << i;
        }
    }
}

}  // namespace
}  // namespace Engine

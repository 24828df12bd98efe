/*
 * Tests bundles that are written directly as PackedBundle values, without the YAML packer. One
 * group opens two bundles and follows a reference from one into the other. Another feeds the
 * decoder damaged bytes, some behind a correct seal, and expects ContentError each time. A further
 * test checks that lazily decoded assets can be expanded into exactly what was packed.
 */
#include <gmock/gmock.h>

#include "engine/assets/TextAsset.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using BundleTest = Testing::EngineTest;

struct Sign : DataAsset {
    static void Describe(Type<Sign>& type) { type.Field("words", &Sign::words); }
    Ref<TextAsset> words;
};

// A reference is stored as the name of its target: the first "words" is Sign's field, the second
// the asset in the other bundle.
const PackedBundle kSigns{"signs", {{"sign", AssetKind::DataAsset, "Sign", Data::Map({{"words", "words"}})}}};
const PackedBundle kWords{"words", {{"words", AssetKind::DataAsset, "TextAsset", Data::Map({{"text", "Welcome"}})}}};

// The field itself is never assigned again. It is empty until the second bundle opens, finds the
// text from then on and is empty again once that bundle is unloaded.
TEST_F(BundleTest, AReferenceIntoAnotherBundleIsResolvedLateAndEndsWithIt) {
    Register<Sign>();
    const auto sign = Await(AssetStore::Get().Open(EncodeBundle(kSigns))->LoadAsync("sign")).As<Sign>();
    EXPECT_FALSE(sign->words);
    const Ref<AssetBundle> words = AssetStore::Get().Open(EncodeBundle(kWords));
    EXPECT_EQ(sign->words->text, "Welcome");
    words->Unload();
    EXPECT_FALSE(sign->words);
}

struct IHeight : Interface {
    int height = 3;
};

// IHeight is the second base, so a pointer to it generally differs from the pointer to the asset
// itself.
struct Post : DataAsset, IHeight {
    static void Describe(Type<Post>& type) { type.Field("next", &Post::next); }
    Ref<Post> next;
};

TEST_F(BundleTest, AReferenceConvertedBeforeItsBundleOpensFindsItsInterface) {
    Register<Post>();
    const auto first = AssetStore::Get()
                           .Open({"near", {{"first", AssetKind::DataAsset, "Post", Data::Map({{"next", "second"}})}}})
                           ->Load("first");
    // The conversion happens while the target doesn't exist yet, so there is no object whose
    // IHeight part could be located. The reference has to do that later, and comparing addresses
    // at the end shows that it did.
    const Ref<IHeight> next = first.As<Post>()->next;
    EXPECT_FALSE(next);
    AssetStore::Get().Open({"far", {{"second", AssetKind::DataAsset, "Post", Data::Map()}}});
    EXPECT_EQ(next.Get(), Load<IHeight>("second").Get());
}

TEST_F(BundleTest, ATruncatedOrGarbledFileIsAnError) {
    const std::string file = EncodeBundle(kWords);
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_THROW(DecodeBundle(file.substr(0, i)), ContentError);
        std::string garbled = file;
        garbled[i] ^= 0x40;
        EXPECT_THROW(DecodeBundle(garbled), ContentError);
    }
}

// SealBundle supplies a correct digest, so these bodies get past that check and the decoder itself
// has to reject them. It must do so before it reserves what a huge count or size claims, and
// without recursing through 100,000 nested lists.
TEST_F(BundleTest, AWellSealedFileCannotAskForMemoryOrStack) {
    using namespace std::string_literals;
    // The s suffix is needed because the text contains zero bytes; as a plain C string it would
    // end at the first one.
    const std::string oneAsset = "\0\1\0\0\0\0"s;
    const std::string oneCompressedAsset = "\0\1\0\0\0\1"s;
    const std::string frameOfATerabyte = "\x0d\x28\xb5\x2f\xfd\xe0\0\0\0\0\0\1\0\0"s;
    std::string nestedLists;
    for (int i = 0; i < 100'000; ++i) nestedLists += "\5\1";
    for (const std::string& body :
         {"\xff\xff\xff\xff\xff\x7f"s, oneAsset + "\5\xff\xff\xff\xff\x7f", oneAsset + nestedLists,
          oneCompressedAsset + frameOfATerabyte, oneCompressedAsset + "\4junk"}) {
        EXPECT_THROW(DecodeBundle(SealBundle(body)), ContentError);
    }
}

TEST_F(BundleTest, AnAssetKeptEncodedUntilItIsLoadedReadsAsItWasPacked) {
    Register<Sign>();
    // Covers a number, text beyond ASCII, raw bytes, a null, a link and an empty map, nested in
    // one another. The bytes are given with their length because they begin with a zero.
    const Data tree =
        Data::Map({{"list", Data::List({1, "süß", Data(Data::Kind::Bytes, std::string("\0\1", 2)), Data()})},
                   {"map", Data::Map({{"link", Data(Data::Kind::Link, "Gate")}, {"empty", Data::Map()}})}});
    const PackedBundle packed{
        "mixed",
        {{"first", AssetKind::DataAsset, "TextAsset", Data::Map({{"text", "Grüße"}})},
         {"long", AssetKind::DataAsset, "TextAsset", Data::Map({{"text", std::string(5000, 'o')}})},
         {"tree", AssetKind::Template, "", tree},
         {"sign", AssetKind::DataAsset, "Sign", Data::Map({{"words", "first"}})}}};
    const std::string file = EncodeBundle(packed);

    PackedBundle lazy = DecodeBundleLazily(file);
    // Null data marks an asset that is still encoded; Expand fills it in.
    for (const PackedAsset& asset : lazy.assets) EXPECT_TRUE(asset.data.IsNull()) << asset.name << " is decoded";
    for (PackedAsset& asset : lazy.assets) asset.Expand();
    // Equal bytes show that expanding lost nothing and that encoding the same content twice gives
    // the same file.
    EXPECT_EQ(EncodeBundle(lazy), file);

    AssetStore::Get().Open(file);
    EXPECT_EQ(Load<Sign>("sign")->words->text, "Grüße");
    EXPECT_EQ(Load<TextAsset>("long")->text, std::string(5000, 'o'));
}

// Nothing is loaded here: opening alone has to find the damage, and each kind must end in the same
// message. The bodies are sealed correctly, so the digest can't be what gives them away.
TEST_F(BundleTest, ABundleWithADamagedSmallAssetIsRefusedWhenItOpens) {
    using namespace std::string_literals;
    const std::string oneAsset = "\0\1\0\0\0\0"s;
    std::string nestedLists;
    for (int i = 0; i < 1000; ++i) nestedLists += "\5\1";
    const std::string bodies[] = {
        oneAsset + "\6\1\4text\2\x7fshort"s,  // a text that runs past the end
        oneAsset + "\6\3\4text\2\2ok"s,       // fewer members than counted
        oneAsset + "\x09\0"s,                 // no such kind
        oneAsset + "\6\1\4text\2\2ok\0"s,     // a byte after the last asset
        oneAsset + "\6\x80"s,                 // a count that never ends
        oneAsset + nestedLists + "\0\0"s,     // deeper than any asset may be
    };
    for (const std::string& body : bodies) {
        EXPECT_THAT([&] { AssetStore::Get().Open(SealBundle(body)); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq("The bundle is damaged")))
            << testing::PrintToString(body);
    }
}

}  // namespace

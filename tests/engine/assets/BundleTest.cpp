#include "engine/assets/TextAsset.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using BundleTest = Testing::EngineTest;

struct Sign : DataAsset {
    static void Describe(Type<Sign>& type) { type.Field("words", &Sign::words); }
    Ref<TextAsset> words;
};

const PackedBundle kSigns{"signs", {{"sign", AssetKind::DataAsset, "Sign", Data::Map({{"words", "words"}})}}};
const PackedBundle kWords{"words", {{"words", AssetKind::DataAsset, "TextAsset", Data::Map({{"text", "Welcome"}})}}};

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

struct Post : DataAsset, IHeight {
    static void Describe(Type<Post>& type) { type.Field("next", &Post::next); }
    Ref<Post> next;
};

TEST_F(BundleTest, AReferenceConvertedBeforeItsBundleOpensFindsItsInterface) {
    Register<Post>();
    const auto first = AssetStore::Get()
                           .Open({"near", {{"first", AssetKind::DataAsset, "Post", Data::Map({{"next", "second"}})}}})
                           ->Load("first");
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

TEST_F(BundleTest, AWellSealedFileCannotAskForMemoryOrStack) {
    using namespace std::string_literals;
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

}  // namespace

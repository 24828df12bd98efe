/*
 * Takes a list of drawing variants to disk and back through one path in the test's folder, and
 * checks that it returns whole, is cut at a fixed maximum, or is dropped altogether when its text
 * is malformed. Reading gives a set, so the order in the file does not matter to the comparisons.
 * The log tells the outcomes apart: it stays empty for a good or absent list and gains one line
 * for a damaged one.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/gl/DrawingVariants.h"
#include "engine/render/gl/Program.h"
#include "support/EngineTest.h"

namespace Engine::Gl {
namespace {

class DrawingVariants : public Testing::EngineTest {
protected:
    std::string path = folder.Path("cache/drawing.variants");
};

TEST_F(DrawingVariants, AreReadAsTheyWereWrittenAndNoneWhenThereIsNoList) {
    EXPECT_THAT(ReadDrawingVariants(path), testing::IsEmpty());
    const std::vector<DrawingVariant> variants{
        {kLit | kShadowed}, {kDepthOnly | kFoliage, true, false}, {kLit | kWater | kBlended, false, true}};
    WriteDrawingVariants(path, variants);
    EXPECT_EQ(ReadDrawingVariants(path), std::set(variants.begin(), variants.end()));
    EXPECT_EQ(LogText(), "");
}

TEST_F(DrawingVariants, OfMoreThanAListHoldsTheFirstAreKeptAndReadBack) {
    std::vector<DrawingVariant> variants;
    // Two variants come from each feature value, and counting down keeps them distinct, so the set
    // of the first ones is as large as the span it is built from.
    for (uint32_t features = kAllFeatures; variants.size() < kMostDrawingVariants + 40; --features) {
        for (const bool isBlended : {true, false}) variants.push_back({features, false, isBlended});
    }
    WriteDrawingVariants(path, variants);
    const std::span kept = std::span(variants).first(kMostDrawingVariants);
    EXPECT_EQ(ReadDrawingVariants(path), std::set(kept.begin(), kept.end()));
    EXPECT_EQ(LogText(), "");
}

TEST_F(DrawingVariants, ADamagedOrForeignListCountsAsNoneAndSaysSo) {
    std::string tooMany;
    for (int features = 0; features < 300; ++features) tooMany += std::to_string(features) + " 0 0\n";
    const std::string kept = "3 0 0\n";
    const std::string tooLong = kept + std::string(5000, '\n');
    // The explicit length of 7 keeps the NUL and the newline after it; without it the string would
    // end at the NUL.
    const std::string withNul("3 0 0\0\n", 7);
    const std::string aPicture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::vector<std::string> texts{
        "3 0",      "3 0 0 0\n",     "3 2 0\n",   "-1 0 0\n",   "three 0 0\n",      "3 0 0\r\n",
        "3  0 0\n", kept + "\x01\n", "0x3 0 0\n", "1024 0 0\n", "2147483648 0 0\n", "-2147483648 0 0\n",
        tooMany,    tooLong,         withNul,     aPicture};
    for (const std::string& text : texts) {
        WriteFileAtomically(path, text);
        EXPECT_THAT(ReadDrawingVariants(path), testing::IsEmpty()) << text.substr(0, 20);
        EXPECT_THAT(LogText(), testing::HasSubstr("damaged or of another version")) << text.substr(0, 20);
        EXPECT_EQ(std::ranges::count(LogText(), '\n'), 1) << text.substr(0, 20);
        // Without this the next text would find two lines in the log instead of one.
        ForgetLog();
    }
}

}  // namespace
}  // namespace Engine::Gl

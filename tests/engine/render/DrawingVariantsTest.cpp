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
    const std::set<DrawingVariant> variants{
        {kLit | kShadowed}, {kDepthOnly | kFoliage, true, false}, {kLit | kWater | kBlended, false, true}};
    WriteDrawingVariants(path, variants);
    EXPECT_EQ(ReadDrawingVariants(path), variants);
    EXPECT_EQ(LogText(), "");
}

TEST_F(DrawingVariants, ADamagedListCountsAsNoneAndSaysSo) {
    for (const char* text : {"3 0\n", "3 0 0 0\n", "3 2 0\n", "-1 0 0\n", "three 0 0\n", "3 0 0\n\x01\n"}) {
        WriteFileAtomically(path, text);
        EXPECT_THAT(ReadDrawingVariants(path), testing::IsEmpty()) << text;
        EXPECT_THAT(LogText(), testing::HasSubstr("damaged")) << text;
        ForgetLog();
    }
    std::string tooMany;
    for (int features = 0; features < 300; ++features) tooMany += std::to_string(features) + " 0 0\n";
    WriteFileAtomically(path, tooMany);
    EXPECT_THAT(ReadDrawingVariants(path), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine::Gl

/*
 * Checks the step that halves a picture for the next mipmap level, using small pictures whose
 * results can be worked out by hand. Each case goes through HalveForMipmap and is compared in size
 * and in every pixel.
 */
#include <gmock/gmock.h>

#include "engine/render/gl/Mipmaps.h"

namespace Engine::Gl {
namespace {

using testing::ElementsAreArray;

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBlack{0, 0, 0};

struct Halving {
    const char* what;
    int width;
    int height;
    std::vector<Color32> pixels;
    // True when the colours have not yet been multiplied by alpha.
    bool isStraight;
    int smallerWidth;
    int smallerHeight;
    std::vector<Color32> smaller;
};

TEST(Mipmaps, EachSmallerPixelIsTheAverageOfThoseItCovers) {
    // Halves round up, so 127.5 becomes 128. Five pixels become two: the first averages 0 and 100
    // to 50, the second takes the remaining three, 200, 0 and 40, to 80. With straight alpha the
    // transparent white pixel adds no colour, so 200 becomes 100.
    const std::vector<Halving> cases{
        {"four pixels become their average", 2, 2, {kRed, kBlue, kBlue, kRed}, false, 1, 1, {{128, 0, 128}}},
        {"an odd side leaves none of its pixels out",
         5,
         1,
         {kBlack, {100, 0, 0}, {200, 0, 0}, kBlack, {40, 0, 0}},
         false,
         2,
         1,
         {{50, 0, 0}, {80, 0, 0}}},
        {"three pixels become one of their average", 3, 1, {kRed, kBlue, kRed}, false, 1, 1, {{170, 0, 85}}},
        {"a side of one pixel stays one", 1, 4, {kRed, kRed, kBlue, kBlue}, false, 1, 2, {kRed, kBlue}},
        {"straight alpha is multiplied in before it is filtered",
         2,
         1,
         {{255, 255, 255, 0}, {200, 100, 0, 255}},
         true,
         1,
         1,
         {{100, 50, 0, 128}}},
    };
    for (const Halving& halving : cases) {
        SCOPED_TRACE(halving.what);
        const MipmapLevel level = HalveForMipmap(halving.pixels, halving.width, halving.height, halving.isStraight);
        EXPECT_EQ(level.width, halving.smallerWidth);
        EXPECT_EQ(level.height, halving.smallerHeight);
        EXPECT_THAT(level.pixels, ElementsAreArray(halving.smaller));
    }
}

}  // namespace
}  // namespace Engine::Gl

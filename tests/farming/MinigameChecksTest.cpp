#include <gmock/gmock.h>

#include "client/GameTypes.h"
#include "pack/Bundling.h"
#include "support/EngineTest.h"

namespace VEK::Pelora {
namespace {

/// Three hits in the green win; the orange around it loses by the third tap.
constexpr const char* kHoney = R"(asset: MinigameProperties
Bars:
  - {Range: [0, 1], ProgressValue: 0, FailProbability: [0, 0.5, 1]}
  - {Range: [0.37, 0.63], ProgressValue: 0.34, Result: Success}
)";

class MinigameChecks : public Testing::EngineTest {
protected:
    MinigameChecks() { RegisterGameTypes(TypeRegistry::Get()); }

    static void Pack(const std::string& written, const std::string& change) {
        std::string text = kHoney;
        text.replace(text.find(written), written.size(), change);
        Pack::PackContent({{"honey.yaml", text}});
    }
};

TEST_F(MinigameChecks, AGameThatCannotBeWonIsRefusedAtTheBarMeantToWinIt) {
    const std::string noBar =
        "no bar adds progress where the pendulum can hit it, so the game cannot be won; give a bar a ProgressValue "
        "above 0, with a Range within 0 to 1 that no later bar covers (of two bars under the pendulum, the later one "
        "counts, and a tap hits a bar up to 0.02 beyond either end)";
    const struct {
        const char *written, *change;
        std::string error;
    } faults[] = {
        {"ProgressValue: 0.34", "ProgressValue: 0", "honey.yaml:4: " + noBar},
        {"[0.37, 0.63]", "[1.37, 1.63]", "honey.yaml:4: " + noBar},
        {"Result: Success}", "Result: Success, FailProbability: [0, 1]}",
         "honey.yaml:4: the hits that add progress before a FailProbability of 1 loses the game add up to only 0.34, "
         "so it cannot be won; raise a ProgressValue, or keep a FailProbability below 1"},
        // A hit that takes progress away wins nothing.
        {"ProgressValue: 0.34", "ProgressValue: -0.34", "honey.yaml:4: " + noBar},
        // A chance of 1 loses at the first hit; two safe hits of 0.34 are short of 1.
        {"Result: Success}", "Result: Success, FailProbability: [1, 0]}",
         "honey.yaml:4: the hits that add progress before a FailProbability of 1 loses the game add up to only 0, so "
         "it cannot be won; raise a ProgressValue, or keep a FailProbability below 1"},
        {"Result: Success}", "Result: Success, FailProbability: [0, 0, 1]}",
         "honey.yaml:4: the hits that add progress before a FailProbability of 1 loses the game add up to only 0.68, "
         "so it cannot be won; raise a ProgressValue, or keep a FailProbability below 1"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Pack(fault.written, fault.change); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(fault.error)))
            << fault.change;
    }
    // Listed after the green bar, the orange one is always the one hit.
    std::string covered = kHoney;
    const std::string orange = "  - {Range: [0, 1], ProgressValue: 0, FailProbability: [0, 0.5, 1]}\n";
    covered.erase(covered.find(orange), orange.size());
    covered += orange;
    EXPECT_THAT([&] { Pack::PackContent({{"honey.yaml", covered}}); },
                testing::ThrowsMessage<ContentError>(testing::StrEq("honey.yaml:3: " + noBar)));
}

TEST_F(MinigameChecks, AGameThatCanBeWonPacks) {
    const std::pair<const char*, const char*> changes[] = {
        {"", ""},
        // Three safe hits of 0.34 make 1.02.
        {"Result: Success}", "Result: Success, FailProbability: [0, 0, 0, 1]}"},
        // A later bar covers only part of the green one.
        {"Result: Success}\n", "Result: Success}\n  - {Range: [0.3, 0.5], FailProbability: [1]}\n"},
        // A chance below 1 leaves every hit a way to go on.
        {"Result: Success}", "Result: Success, FailProbability: [0.99]}"},
        // Two safe hits here and one on a second bar make 1.02.
        {"Result: Success}\n",
         "Result: Success, FailProbability: [0, 0, 1]}\n  - {Range: [0.8, 0.9], ProgressValue: 0.34, FailProbability: "
         "[0, 1]}\n"},
        // The result only chooses the move animation; the progress counts either way.
        {"Result: Success}", "Result: Fail}"},
        // Part of the bar lies within the swing.
        {"[0.37, 0.63]", "[0.9, 1.3]"},
    };
    for (const auto& [written, change] : changes) EXPECT_NO_THROW(Pack(written, change)) << change;
}

TEST_F(MinigameChecks, HitsCountWithinTheHitPaddingAroundEachBarAndTheSwingsEnds) {
    // A tap counts 0.02 beyond either end of a bar, and the pendulum swings from 0 to 1.
    const std::pair<const char*, const char*> playable[] = {{"[0.37, 0.63]", "[0.5, 0.5]"},
                                                            {"[0.37, 0.63]", "[1.01, 1.1]"}};
    for (const auto& [written, change] : playable) EXPECT_NO_THROW(Pack(written, change)) << change;
    // From 0 to 0.52 every tap on the green bar also falls on the later one, which adds nothing.
    EXPECT_THAT(
        [&] {
            Pack("[0.37, 0.63], ProgressValue: 0.34, Result: Success}\n",
                 "[0, 0.5], ProgressValue: 0.34, Result: Success}\n"
                 "  - {Range: [0.01, 0.6], ProgressValue: 0}\n");
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("honey.yaml:4: no bar adds progress")));
}

}  // namespace
}  // namespace VEK::Pelora

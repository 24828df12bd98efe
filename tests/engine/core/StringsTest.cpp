/*
 * Checks when SuggestNearest offers a name for a mistyped one. The answer is a finished ending for
 * an error message, and it is empty when no candidate is near enough or several are equally near.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace {

using Engine::SuggestNearest;

TEST(StringsTest, SuggestsOnlyANameWithinAFewMistakes) {
    const std::vector<std::string> commands{"help", "Give", "AddResource", "Teleport"};
    const std::vector<std::string> icons{"art/icons/ranking", "art/icons/carrot", "art/icons/pumpkinSeeds"};
    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        const char* suggestion;
    };
    // The distance allowed is small: "AdResorce" lacks two letters and still finds its name, while
    // "art/icons/pumpkin" lacks the five of "Seeds" and finds none. Case alone does not stand in
    // the way, as "give" shows.
    const Case cases[] = {
        {"Gife", commands, "; did you mean 'Give'?"},
        {"give", commands, "; did you mean 'Give'?"},
        {"hepl", commands, "; did you mean 'help'?"},
        {"AdResorce", commands, "; did you mean 'AddResource'?"},
        {"Telport", commands, "; did you mean 'Teleport'?"},
        {"art/icons/carot", icons, "; did you mean 'art/icons/carrot'?"},
        {"art/icon/pumpkinSeed", icons, "; did you mean 'art/icons/pumpkinSeeds'?"},
        // As far as these, the nearest name is no longer a likely slip of the hand.
        {"tp", commands, ""},
        {"Say", commands, ""},
        {"Resources", commands, ""},
        {"art/icons/radish", icons, ""},
        {"art/icons/pumpkin", icons, ""},
        // Of several as near, each would be a guess.
        {"plants#turnip3", {"plants#turnip0", "plants#turnip1", "plants#turnip2"}, ""},
        {"x", {"y"}, ""},
        {"", commands, ""},
        {"anything", {}, ""},
    };
    // The name is added to the message because all cases share this one line.
    for (const Case& each : cases) EXPECT_EQ(SuggestNearest(each.name, each.candidates), each.suggestion) << each.name;
}

}  // namespace

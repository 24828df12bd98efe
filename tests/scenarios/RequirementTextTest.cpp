/*
 * Checks the text that tells a player what is still missing for an action. Each query goes through
 * GetRequirementDetails and then GetExpectedFloatingTextAsync, whose result is awaited. The kinds
 * are reported one at a time: the sticker hides the resources, and these hide the level.
 */
#include <gmock/gmock.h>

#include "farming/api/IRequirementService.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using RequirementTexts = Testing::GameTest;

TEST_F(RequirementTexts, NameTheStickerThenEveryMissingResourceThenTheLevel) {
    // One stone is owned and three are asked for, so the text says 2. Wood comes first in it
    // although stone is the first cost.
    EnterGame([](Player& player) { player.items[3] = 1; });
    const auto requirements = Toolbox::Get<IRequirementService>();
    RequirementsQuery query{
        {.stickerId = 2, .stickerIdSpecified = true, .playerLevel = 3, .playerLevelSpecified = true}, {{}, {}}};
    query.Costs[0].resourceId = 3;
    query.Costs[0].amount = 3;
    query.Costs[1].resourceId = 2;
    query.Costs[1].amount = 4;
    // Reads the query by reference, so each call sees the changes made since the last.
    const auto text = [&] {
        return Await(requirements->GetExpectedFloatingTextAsync(requirements->GetRequirementDetails(query)));
    };

    EXPECT_EQ(text(), "First you need: Lake Pass");
    // The id stays at 2; the flag alone decides whether it counts.
    query.RequirementsType.stickerIdSpecified = false;
    EXPECT_EQ(text(), "You still need 4 × Wood\nYou still need 2 × Stone");
    // A cost of 0 gives no line.
    query.Costs[1].amount = 0;
    EXPECT_EQ(text(), "You still need 2 × Stone");
    query.Costs.clear();
    EXPECT_EQ(text(), "Reach level 3 first");
    // A new player has this level already, so nothing is missing and the text is empty.
    query.RequirementsType.playerLevel = 1;
    EXPECT_EQ(text(), "");
}

// German puts no count before a noun that would have to agree with it.
TEST_F(RequirementTexts, InGermanNameTheResourceThenTheCount) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    EnterGame();
    const auto requirements = Toolbox::Get<IRequirementService>();
    RequirementsQuery query{{}, {{}, {}}};
    query.Costs[0].resourceId = 1;
    query.Costs[0].amount = 1505;  // a new player has 5
    query.Costs[1].resourceId = 3;
    query.Costs[1].amount = 10;
    // 1505 less the 5 owned leaves 1500, written with the German dot.
    EXPECT_EQ(Await(requirements->GetExpectedFloatingTextAsync(requirements->GetRequirementDetails(query))),
              "Dir fehlt noch – Münze: 1.500\nDir fehlt noch – Stein: 10");
}

}  // namespace
}  // namespace VEK::Pelora

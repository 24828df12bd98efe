#include <gmock/gmock.h>

#include "farming/api/IRequirementService.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using RequirementTexts = Testing::GameTest;

TEST_F(RequirementTexts, NameTheStickerThenTheResourceThenTheLevel) {
    EnterGame();
    const auto requirements = Toolbox::Get<IRequirementService>();
    RequirementsQuery query{
        {.stickerId = 2, .stickerIdSpecified = true, .playerLevel = 3, .playerLevelSpecified = true}, {{}}};
    query.Costs[0].resourceId = 2;
    query.Costs[0].amount = 4;
    const auto text = [&] {
        return Await(requirements->GetExpectedFloatingTextAsync(requirements->GetRequirementDetails(query)));
    };

    EXPECT_EQ(text(), "First you need: Lake Pass");
    query.RequirementsType.stickerIdSpecified = false;
    EXPECT_EQ(text(), "You still need 4 × Wood");
    query.Costs.clear();
    EXPECT_EQ(text(), "Reach level 3 first");
    query.RequirementsType.playerLevel = 1;
    EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace VEK::Pelora

#include <cmath>

#include "farming/pellets/RewardPelletService.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;

class PelletLayoutTest : public Testing::ServiceTest {
protected:
    std::vector<SinglePellet> LayOut(int arc, std::size_t count) {
        const std::string name = "pellets" + std::to_string(++_services);
        AddContent(
            {{name + ".yaml",
              "{asset: RewardPelletService, _minIncrementDegree: 20, _maxIncrementDegree: 40, _rowVelocityOffset: 3, "
              "_startVelocityMin: 2, _startVelocityMax: 2, _spwanCircleSizeInDegree: " +
                  std::to_string(arc) + "}"}});
        std::vector<SinglePellet> pellets(count);
        Load<RewardPelletService>(name)->LayOut(pellets);
        return pellets;
    }

    static float DegreesOf(const SinglePellet& pellet) {
        return std::atan2(-pellet.StartingVelocity.z, -pellet.StartingVelocity.x) * kRadiansToDegrees;
    }
    static float OutwardSpeedOf(const SinglePellet& pellet) {
        return std::hypot(pellet.StartingVelocity.x, pellet.StartingVelocity.z);
    }

private:
    int _services = 0;
};

TEST_F(PelletLayoutTest, AFullRowIsFollowedByAFasterOneWithWiderGaps) {
    const auto pellets = LayOut(180, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(OutwardSpeedOf(pellets[i]), i < 9 ? 2 : 5, 0.001f) << i;
        EXPECT_GE(DegreesOf(pellets[i]), 0) << i;
        if (i % 9 != 0) EXPECT_NEAR(DegreesOf(pellets[i]) - DegreesOf(pellets[i - 1]), i < 9 ? 20 : 40, 0.01f) << i;
    }
}

TEST_F(PelletLayoutTest, AnArcTooSmallForOnePelletGivesEachItsOwnRow) {
    EXPECT_NEAR(OutwardSpeedOf(LayOut(10, 3).back()), 8, 0.001f);
}

}  // namespace

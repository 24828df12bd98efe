/*
 * Lays out reward pellets with a service loaded from small test content, then reads rows and
 * angles back from the starting velocities. The lowest and highest start velocity are both 2 and
 * each further row adds 3, so a pellet's speed tells its row. Only the size of the arc and the
 * number of pellets change between calls.
 */
#include <cmath>

#include "farming/pellets/RewardPelletService.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;

class PelletLayoutTest : public Testing::ServiceTest {
protected:
    std::vector<SinglePellet> LayOut(int arc, std::size_t count) {
        // Each call loads a service of its own, so its content needs a name that no earlier call
        // in the test has used.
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
        // Measures the direction opposite to the velocity. The result lies between -180 and 180,
        // so an angle just past 180 comes out negative.
        return std::atan2(-pellet.StartingVelocity.z, -pellet.StartingVelocity.x) * kRadiansToDegrees;
    }
    static float OutwardSpeedOf(const SinglePellet& pellet) {
        return std::hypot(pellet.StartingVelocity.x, pellet.StartingVelocity.z);
    }

private:
    int _services = 0;
};

// An arc of 180 holds 180 / 20 = 9 pellets at the smallest increment. The other three form a
// second row at speed 2 + 3 = 5, where the gaps reach their limit of 40.
TEST_F(PelletLayoutTest, AFullRowIsFollowedByAFasterOneWithWiderGaps) {
    const auto pellets = LayOut(180, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(OutwardSpeedOf(pellets[i]), i < 9 ? 2 : 5, 0.001f) << i;
        EXPECT_GE(DegreesOf(pellets[i]), 0) << i;
        // The first pellet of a row has no neighbour before it to measure from.
        if (i % 9 != 0) EXPECT_NEAR(DegreesOf(pellets[i]) - DegreesOf(pellets[i - 1]), i < 9 ? 20 : 40, 0.01f) << i;
    }
}

TEST_F(PelletLayoutTest, AnArcTooSmallForOnePelletGivesEachItsOwnRow) {
    // The third pellet sits in the third row, at 2 + 3 + 3 = 8.
    EXPECT_NEAR(OutwardSpeedOf(LayOut(10, 3).back()), 8, 0.001f);
}

// A row with room to spare sits anywhere in the arc: its gaps widen up to the largest increment, and its start takes
// what is left over.
TEST_F(PelletLayoutTest, ARowWithRoomToSpareSitsAnywhereWithinTheArc) {
    // The far end of the arc lies where the angles wrap round.
    const auto degreesOf = [](const SinglePellet& pellet) {
        const float degrees = DegreesOf(pellet);
        // Turns an angle such as -179 back into 181, while a tiny negative one near the start of
        // the arc stays as it is.
        return degrees < -90 ? degrees + 360 : degrees;
    };
    // The gap is 180 / count, at most 40, and the last start is what the gaps leave of the arc:
    // four pellets would get 45, are held to 40, and can start up to 180 - 3 * 40 = 60.
    const struct {
        std::size_t count;
        float gap, lastStart;
    } cases[] = {{1, 0, 180}, {3, 40, 100}, {4, 40, 60}, {9, 20, 20}};
    for (const auto& [count, gap, lastStart] : cases) {
        // Both begin beyond any angle in the arc, so the first layout replaces them.
        float earliest = 360, latest = -360;
        for (int layout = 0; layout < 200; ++layout) {
            const auto pellets = LayOut(180, count);
            for (std::size_t i = 1; i < count; ++i)
                ASSERT_NEAR(degreesOf(pellets[i]) - degreesOf(pellets[i - 1]), gap, 0.01f) << count;
            earliest = std::min(earliest, degreesOf(pellets[0]));
            latest = std::max(latest, degreesOf(pellets[0]));
            ASSERT_LE(degreesOf(pellets.back()), 180.01f) << count;
        }
        EXPECT_GE(earliest, -0.01f) << count;
        EXPECT_LE(latest, lastStart + 0.01f) << count;
        // The starts vary between layouts, so 200 of them must cover over four fifths of the room:
        // more than 80 degrees for three pellets.
        EXPECT_GT(latest - earliest, lastStart * 0.8f) << count << " pellets start wherever there is room";
    }
}

}  // namespace

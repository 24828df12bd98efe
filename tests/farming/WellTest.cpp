/*
 * Checks what a well works out from one server record at later moments: its water, its progress
 * through the current tick and the seconds left of it.
 */
#include <gtest/gtest.h>

#include "farming/wells/MonoWellBuilding.h"
#include "net/schema/SubMessages.pb.h"

namespace VEK::Pelora {
namespace {

TEST(Well, FillsInTicksUpToItsCapacity) {
    Protobuf::WellPropertyParam record;
    record.set_storedwater(2);
    record.set_maxstoredwater(10);
    record.set_waterpertick(3);
    record.set_tickduration(60);
    record.set_ticktime(20);
    const auto well = MakeOwned<MonoWellBuilding>();
    well->UpdateData(record, 100);

    // The record arrives at 100 with 20 of 60 seconds left, so 40/60 = 2/3 has passed and the next
    // tick falls at 120. By 260 three ticks (120, 180, 240) would make 2 + 9 = 11, capped at 10; a
    // full well reads 1 and -1. The last row asks for a huge number of ticks.
    const struct {
        float time;
        int water;
        float share, secondsLeft;
    } readings[] = {
        {100, 2, 2 / 3.0f, 20}, {119, 2, 59 / 60.0f, 1}, {120, 5, 0, 60}, {260, 10, 1, -1}, {1e12f, 10, 1, -1}};
    for (const auto& [time, water, share, secondsLeft] : readings) {
        SCOPED_TRACE(time);
        EXPECT_EQ(well->GetCurrentWaterAmount(time), water);
        EXPECT_NEAR(well->GetPercentageOfTime(time), share, 1e-4);
        EXPECT_NEAR(well->GetTimeLeft(time), secondsLeft, 1e-3);
    }
}

}  // namespace
}  // namespace VEK::Pelora

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/ScopeExit.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

// On the real clock, as the client runs, whether its frames are paced or follow each other at once.
TEST(Clock, AMeasuredFrameIsCappedAtAThirdOfASecondAndAnInjectedOneIsUsedAsGiven) {
    DestroyGlobals();
    const ScopeExit reset([] { DestroyGlobals(); });
    EXPECT_EQ(Clock::FrameCount(), 0);
    Clock::BeginFrame();
    EXPECT_EQ(Clock::FrameCount(), 1) << "frames count from 1";
    double sum = Clock::DeltaTime();

    std::this_thread::sleep_for(400ms);
    Clock::BeginFrame();
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 1.0f / 3);
    sum += Clock::DeltaTime();

    // A frame that starts at once passes the little time that went by, not a paced frame's.
    std::this_thread::sleep_for(2ms);
    Clock::BeginFrame();
    EXPECT_GE(Clock::DeltaTime(), 0.002f);
    EXPECT_LT(Clock::DeltaTime(), 0.1f);
    sum += Clock::DeltaTime();

    Clock::BeginFrame(2.5f);
    EXPECT_EQ(Clock::DeltaTime(), 2.5f);
    sum += Clock::DeltaTime();
    EXPECT_EQ(Clock::FrameCount(), 4);
    EXPECT_NEAR(Clock::Time(), sum, 1e-6);
}

}  // namespace

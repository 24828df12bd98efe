/*
 * Checks the conventions of the rotation helpers and their answers to degenerate input, then how
 * log text is prepared for a terminal and how repeated failures are printed.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <stdexcept>

namespace {

using namespace Engine;

TEST(MathTest, SpaceIsLeftHandedAndAnglesReadBack) {
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Approximately(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Angles read back between 0 and 360: -20 becomes 340 and 400 becomes 40.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 400, 30})), Vector3(340, 40, 30)), 1e-3f);
    // At a pitch of 90 or 270 yaw and roll turn about the same axis, and several triples describe
    // one rotation. The rotations are compared, therefore, not the angles.
    for (const Vector3& degrees : {Vector3(90, 40, 10), Vector3(270, 40, 10), Vector3(120, 10, 200)}) {
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(degrees))), FromEuler(degrees)), 0.05f);
    }
    // Looking straight up or down leaves no sideways direction to derive from the up axis.
    for (const Vector3& forward : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_TRUE(Approximately(LookRotation(forward) * kForward, forward));
    }
}

TEST(MathTest, ZeroInputsGiveNoNaN) {
    EXPECT_EQ(LookRotation(Vector3(0)), Quaternion());
    EXPECT_EQ(Normalized(Vector3(0)), Vector3(0));
    // A scale of zero makes a matrix that has no inverse.
    EXPECT_EQ(TransformPoint(Inverse(ComposeMatrix(kUp, {}, Vector3(0))), kRight), Vector3(0));
}

TEST(LogTest, ColourTagsBecomeColoursOnlyOnATerminal) {
    // Off a terminal whole tags vanish, but one that is cut short stays as text.
    EXPECT_EQ(ForTerminal("[<color=#B23636>Bell</color>] <color=#B2", false), "[Bell] <color=#B2");
    EXPECT_EQ(ForTerminal("<color=#B23636>Bell</color>", true), "\x1b[38;2;178;54;54mBell\x1b[39m");
}

TEST(LogTest, TheTerminalSaysAFailureOnceAndInWordsWhileListenersHearEachReport) {
    std::string heard;
    const LogListener listener([&](LogLevel, std::string_view message) { heard += std::string(message) + "\n"; });
    const auto failure = std::make_exception_ptr(std::invalid_argument("The bundle is cut off"));
    SetPrintedLogLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    LogException(failure);  // by the step that failed, and again by what it failed
    LogException(failure);
    LogError("Another");
    // Printed again because another message came in between; only a repeat directly after itself
    // is held back.
    LogException(failure);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "error: The bundle is cut off\nerror: Another\nerror: The bundle is cut off\n");
    EXPECT_EQ(heard,
              "invalid_argument: The bundle is cut off\ninvalid_argument: The bundle is cut off\nAnother\n"
              "invalid_argument: The bundle is cut off\n");
}

}  // namespace

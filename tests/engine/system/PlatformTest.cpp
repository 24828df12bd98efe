/*
 * Covers escaping a URL, handing it to the system's opener, logging analytics calls and reading
 * facts about the machine. The opener tests put a small shell script named xdg-open on the PATH
 * and step engine frames until the asynchronous open completes. The script leaves its arguments in
 * a file and ends with a chosen exit code, so a test can check both what was passed and how the
 * result came back.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PhoneServices.h"
#include "engine/system/Url.h"
#include "support/EngineTest.h"
#include "support/Environment.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Url, EscapesEverythingThatMeansSomething) {
    EXPECT_EQ(EscapeUrl("Jö & co/1.2-x"), "J%C3%B6%20%26%20co%2F1.2-x");
}

/// Runs frames until the opening ends: the opener is a real process, so real time passes meanwhile.
class Opening : public Testing::EngineTest {
protected:
    bool Open(const std::string& url) {
        const Task<bool> opening = OpenUrlAsync(url);
        // Sleeping a millisecond in each of up to 10,000 frames gives the process about ten
        // seconds or more, so a hung opener cannot stall the loop forever.
        for (int frame = 0; frame < 10'000 && !opening.IsCompleted(); ++frame) {
            Step();
            usleep(1000);
        }
        return opening.Result();
    }

    /// An opener on the PATH that records its arguments, prints and ends with `exitCode`.
    auto WithOpener(int exitCode) {
        // The PATH will hold only this folder, so the script names its shell by full path and
        // relies on printf and echo being built into it.
        WriteFileAtomically(folder.Path("xdg-open"),
                            "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > " + folder.Path("arguments") +
                                "\necho opener noise; echo browser noise >&2\nexit " + std::to_string(exitCode) + "\n");
        chmod(folder.Path("xdg-open").c_str(), 0700);
        return Testing::WithEnvironment("PATH", folder.Path());
    }
};

TEST_F(Opening, TheOpenerGetsOneArgumentAndNoShell) {
    const auto opener = WithOpener(0);
    // The opener would end with 0 here, so a false result must come from the URL being refused,
    // not from the process.
    EXPECT_FALSE(Open("--help"));
    EXPECT_FALSE(Open("/etc/passwd"));
    // A shell would run the $(id), split at the space and end the command at the semicolon. The
    // recorded count of 1 shows that the text arrived whole.
    const std::string url = "https://example.org/?a=$(id) b;'c'";
    EXPECT_TRUE(Open(url));
    EXPECT_EQ(ReadFile(folder.Path("arguments")), "1|" + url);
}

TEST_F(Opening, AnOpenerThatFailsIsAFailureAndWhatItPrintsStaysOffTheTerminal) {
    const auto opener = WithOpener(3);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool isOpened = Open("https://example.org/");
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_FALSE(isOpened);
    EXPECT_THAT(LogText(), HasSubstr("Cannot open \"https://example.org/\": xdg-open failed with exit code 3"));
    EXPECT_THAT(printed, Not(HasSubstr("noise")));
}

TEST(Attribution, PrintsItsCallsOnlyInDebugModeAndIsHeardAlways) {
    std::string heard;
    const LogListener listener([&](LogLevel, std::string_view message) { heard += std::string(message) + "\n"; });
    Attribution attribution;
    const auto printed = [&](bool isDebug) {
        testing::internal::CaptureStderr();
        // The switch comes before the event, so its own line already obeys the new setting: "debug
        // on" is printed and "debug off" is not.
        attribution.SetDebug(isDebug);
        attribution.TrackEvent("af_level_achieved", {{"af_level", "2"}});
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(printed(false), "");
    EXPECT_EQ(printed(true), "[Attribution] debug on\n[Attribution] event af_level_achieved af_level=2\n");
    EXPECT_EQ(printed(false), "") << "the line that switches it off is not printed either";
    EXPECT_EQ(heard,
              "[Attribution] debug off\n[Attribution] event af_level_achieved af_level=2\n"
              "[Attribution] debug on\n[Attribution] event af_level_achieved af_level=2\n"
              "[Attribution] debug off\n[Attribution] event af_level_achieved af_level=2\n");
}

TEST(DeviceInfo, ReadsTheMachine) {
    EXPECT_GT(DeviceInfo::UsedMemoryBytes(), 1 << 20);
    EXPECT_GT(DeviceInfo::MemoryMegabytes(), DeviceInfo::UsedMemoryBytes() >> 20);
    // None of these folders exist, so the reading has to cope with a path that is yet to be made.
    EXPECT_GT(DeviceInfo::ReadDiskSpace(testing::TempDir() + "/not/made/yet").totalMegabytes, 0);
}

}  // namespace
}  // namespace Engine

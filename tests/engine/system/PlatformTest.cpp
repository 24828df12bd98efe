#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PhoneServices.h"
#include "engine/system/Url.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

TEST(Url, EscapesEverythingThatMeansSomething) {
    EXPECT_EQ(EscapeUrl("Jö & co/1.2-x"), "J%C3%B6%20%26%20co%2F1.2-x");
}

TEST(Url, TheOpenerGetsOneArgumentAndNoShell) {
    const Testing::TemporaryFolder folder;
    const std::string record = folder.Path("arguments");
    WriteFileAtomically(folder.Path("xdg-open"), "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > " + record + "\n");
    chmod(folder.Path("xdg-open").c_str(), 0700);
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);

    EXPECT_FALSE(OpenUrl("--help"));
    EXPECT_FALSE(OpenUrl("/etc/passwd"));
    const std::string url = "https://example.org/?a=$(id) b;'c'";
    EXPECT_TRUE(OpenUrl(url));
    setenv("PATH", searchPath.c_str(), 1);
    for (int wait = 0; wait < 1000 && ReadFile(record).value_or("").empty(); ++wait) usleep(10'000);
    EXPECT_EQ(ReadFile(record), "1|" + url);
}

TEST(Attribution, PrintsItsCallsOnlyInDebugModeAndIsHeardAlways) {
    std::string heard;
    const LogListener listener([&](LogLevel, std::string_view message) { heard += std::string(message) + "\n"; });
    Attribution attribution;
    const auto printed = [&](bool isDebug) {
        testing::internal::CaptureStderr();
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
    EXPECT_GT(DeviceInfo::ReadDiskSpace(testing::TempDir() + "/not/made/yet").totalMegabytes, 0);
}

}  // namespace
}  // namespace Engine

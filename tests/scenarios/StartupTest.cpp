#include "support/game/GameTest.h"

namespace {

using namespace VEK::Pelora;

using StartupTest = Testing::GameTest;

TEST_F(StartupTest, ShowsTheSplashWhileTheStepsRun) {
    StartClient();
    WaitForObject("Toolbox");
    Photograph("splash");
}

}  // namespace

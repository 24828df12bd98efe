/*
 * Simulates start-up steps that log their start and end, take a set time and return a failure text
 * on request.
 */
#include "app/startup/TestInitializers.h"

#include <fmt/core.h>
#include <thread>
#include "app/api/TaskUtils.h"
#include "engine/core/Log.h"

namespace VEK::Pelora {

std::string TestSyncInitializer::Description() const {
    return fmt::format("TestSyncInitializer No. {}", testId);
}

std::string TestSyncInitializer::Initialize() {
    LogInfo(fmt::format("Start Sync initialize: {}", testId));
    // Blocks the calling thread, as a slow synchronous step would, so nothing else runs on it
    // meanwhile.
    std::this_thread::sleep_for(std::chrono::duration<float>(simulatedWorkingTimeInSeconds));
    LogInfo(fmt::format("Finished Sync initialize: {}", testId));
    return isFailing ? "TestSyncInitializer failed, because the isFailing flag was set to true!" : "";
}

std::string TestAsyncInitializer::Description() const {
    return fmt::format("TestAsyncInitializer No. {}", testId);
}

Task<std::string> TestAsyncInitializer::InitializeAsync() {
    LogInfo(fmt::format("Start Async initialize: {}", testId));
    // Suspends instead of blocking, so other asynchronous steps of the same node can go on during
    // the delay.
    co_await TaskUtils::DelayAsyncSeconds(simulatedWorkingTimeInSeconds);
    LogInfo(fmt::format("Finished Async initialize: {}", testId));
    co_return isFailing ? "TestAsyncInitializer failed, because the isFailing flag was set to true!" : "";
}

}  // namespace VEK::Pelora

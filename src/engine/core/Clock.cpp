/*
 * Serves its readings from one shared state that is in real or manual mode. In real mode the
 * monotonic and UTC readings come from the system clocks; after UseManual they derive from a
 * counter that Advance moves. BeginFrame passes its step to Advance, then records the frame's
 * start, number, length and running total, which the frame readers return until the next frame
 * begins.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>

#include "engine/core/Global.h"

namespace Engine::Clock {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr float kLongestFrame = 1.0f / 3.0f;

std::int64_t Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * kMicrosecondsPerSecond + now.tv_nsec / 1000;
}

struct Clocks {
    std::int64_t start = Read(CLOCK_MONOTONIC);
    std::int64_t frameStart = 0;
    int frameCount = 0;
    float deltaTime = 0;
    double time = 0;

    bool isManual = false;
    std::atomic<std::int64_t> manualElapsed = 0;
    std::int64_t manualUtcStart = 0;
    int manualOffset = 0;
};

Clocks& State() {
    return Global<Clocks>();
}

}  // namespace

int FrameCount() {
    return State().frameCount;
}

float DeltaTime() {
    return State().deltaTime;
}

double Time() {
    return State().time;
}

std::int64_t MonotonicMicroseconds() {
    const Clocks& clocks = State();
    return clocks.isManual ? clocks.manualElapsed.load() : Read(CLOCK_MONOTONIC) - clocks.start;
}

double MonotonicSeconds() {
    return static_cast<double>(MonotonicMicroseconds()) / kMicrosecondsPerSecond;
}

std::int64_t UtcMicroseconds() {
    return State().isManual ? State().manualUtcStart + State().manualElapsed : Read(CLOCK_REALTIME);
}

int LocalOffsetSeconds() {
    if (State().isManual) return State().manualOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void BeginFrame() {
    // Time beyond the cap is dropped: after a 2 s stall the frame counts as 1/3 s, so Time() falls
    // behind the monotonic clock.
    const auto measured = static_cast<float>(MonotonicMicroseconds() - State().frameStart) / kMicrosecondsPerSecond;
    BeginFrame(std::min(measured, kLongestFrame));
}

void BeginFrame(float deltaTime) {
    // Must run before frameStart is taken, or in manual mode the next measured frame would count
    // this step again.
    Advance(deltaTime);
    Clocks& clocks = State();
    clocks.frameStart = MonotonicMicroseconds();
    ++clocks.frameCount;
    clocks.deltaTime = deltaTime;
    clocks.time += deltaTime;
}

void UseManual(std::int64_t utcSeconds, int localOffsetSeconds) {
    Clocks& clocks = State();
    clocks.isManual = true;
    // Subtracts what has already elapsed, so UTC reads utcSeconds at once: with 5 s elapsed and
    // utcSeconds 100, the start becomes 95 s.
    clocks.manualUtcStart = utcSeconds * kMicrosecondsPerSecond - clocks.manualElapsed;
    clocks.manualOffset = localOffsetSeconds;
}

void Advance(double seconds) {
    if (State().isManual) State().manualElapsed += std::llround(seconds * kMicrosecondsPerSecond);
}

}  // namespace Engine::Clock

#pragma once

#include <cstdint>

/// Every time that the client reads. The monotonic and UTC clocks can be read from any thread.
namespace Engine::Clock {

/// Frames count from 1.
int FrameCount();
/// Seconds that this frame stands for.
float DeltaTime();
/// The sum of all frame times.
double Time();

/// Since the client started.
std::int64_t MonotonicMicroseconds();
double MonotonicSeconds();

/// Since 1970-01-01 00:00 UTC.
std::int64_t UtcMicroseconds();
/// What the local zone adds to UTC at the moment.
int LocalOffsetSeconds();

/// Starts the next frame with the time measured since the last, capped at a third of a second.
void BeginFrame();
/// Starts the next frame with the time as given. Manual clocks advance by it.
void BeginFrame(float deltaTime);

/// From now on the clocks move only with `BeginFrame` and `Advance`.
void UseManual(std::int64_t utcSeconds, int localOffsetSeconds = 0);
/// Lets manual time pass between frames, as in the background.
void Advance(double seconds);

}  // namespace Engine::Clock

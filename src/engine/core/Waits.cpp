/*
 * Hands out tasks for points in time and completes them from the steps of the frame loop. Delay,
 * NextFrame and EndOfFrame leave completion sources in one global Waits, and the FrameWaits
 * functions finish them. BeginFrame has to run before ResumeNextFrame, because it decides which
 * waits belong to the frame. WhenAll, WhenAny and WhenEnded combine tasks without touching that
 * state.
 */
#include "engine/core/Waits.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

struct PendingDelay {
    std::int64_t dueMicroseconds;
    CancellationToken token;
    CompletionSource<> source;
};

struct Waits {
    std::vector<PendingDelay> delays;
    // Waits begun before the last BeginFrame; later ones gather in nextFrame.
    CompletionSource<> thisFrame;
    CompletionSource<> nextFrame;
    CompletionSource<> endOfFrame;
};

/// Awaits a task without rethrowing, and so without observing, its failure.
struct Ending : AnyTask {
    explicit Ending(const AnyTask& task) : AnyTask(task) {}
    // Hides any await_resume of the base, as co_await looks it up on Ending.
    void await_resume() const {}
};

// The arguments are taken by value since WhenAny returns before the tasks end. It also drops the
// returned task, so this must run on without a handle.
Task<> ReportEnd(AnyTask task, std::size_t position, CompletionSource<std::size_t> first) {
    co_await Ending(task);
    first.SetResult(position);
}

}  // namespace

CancellationSource::CancellationSource() {
    // The flag shared by all tokens of this source. Cancel() only sets it; a pending delay notices
    // in ResumeDueDelays.
    _token._cancelled = std::make_shared<bool>(false);
}

Task<> Delay(std::int64_t milliseconds, CancellationToken token) {
    const CompletionSource<> source;
    if (token.IsCancellationRequested()) {
        source.SetCancelled();
    } else if (milliseconds <= 0) {
        source.SetResult();
    } else {
        constexpr std::int64_t kLongest = 1'000'000'000'000;  // keeps the sum below from overflowing
        // Clamped before multiplying: at most 10^12 milliseconds become 10^15 microseconds, far
        // below the 64-bit limit of about 9.2 * 10^18.
        const std::int64_t due = Clock::MonotonicMicroseconds() + std::min(milliseconds, kLongest) * 1000;
        Global<Waits>().delays.push_back({due, std::move(token), source});
    }
    return source.GetTask();
}

Task<> NextFrame() {
    return Global<Waits>().nextFrame.GetTask();
}

Task<> EndOfFrame() {
    return Global<Waits>().endOfFrame.GetTask();
}

Task<> WaitSeconds(float seconds) {
    // With frames at 1.02, 1.04 and 1.06, a wait of 0.05 begun at 1.00 ends at 1.06.
    const double end = Clock::Time() + seconds;
    do {
        co_await NextFrame();
    } while (Clock::Time() < end);
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    // All tasks end before any failure is looked at, so none is still running when this throws.
    for (const AnyTask& task : tasks) co_await Ending(task);
    std::exception_ptr first;
    for (const AnyTask& task : tasks) {
        const std::exception_ptr failure = task.Failure();
        if (!first) first = failure;
    }
    if (first) std::rethrow_exception(first);
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
    const CompletionSource<std::size_t> first;
    // With no tasks nothing sets the result, and the returned task stays pending.
    for (std::size_t i = 0; i < tasks.size(); ++i) ReportEnd(tasks[i], i, first);
    return first.GetTask();
}

Task<> WhenEnded(AnyTask task) {
    co_await Ending(task);
}

void FrameWaits::BeginFrame() {
    Waits& waits = Global<Waits>();
    // Waits begun from here on join the fresh source and resume a frame later.
    waits.thisFrame = std::exchange(waits.nextFrame, {});
}

void FrameWaits::ResumeDueDelays() {
    std::vector<PendingDelay>& delays = Global<Waits>().delays;
    const std::int64_t now = Clock::MonotonicMicroseconds();
    const auto isWaiting = [now](const PendingDelay& delay) {
        return delay.dueMicroseconds > now && !delay.token.IsCancellationRequested();
    };
    if (std::ranges::all_of(delays, isWaiting)) return;

    // Due delays leave the shared list before any is completed, because resumed code may call
    // Delay and append to it.
    const auto firstDue = std::stable_partition(delays.begin(), delays.end(), isWaiting);
    std::vector<PendingDelay> due(firstDue, delays.end());
    delays.erase(firstDue, delays.end());
    // Delays due at 30, 10 and 20 end as 10, 20, 30; equal times keep the order in which they
    // began.
    std::ranges::stable_sort(due, {}, &PendingDelay::dueMicroseconds);
    for (const PendingDelay& delay : due) {
        // The token is asked again here, so a delay cancelled by one resumed earlier in this loop
        // still ends as cancelled.
        delay.token.IsCancellationRequested() ? delay.source.SetCancelled() : delay.source.SetResult();
    }
}

void FrameWaits::ResumeNextFrame() {
    Global<Waits>().thisFrame.SetResult();
}

void FrameWaits::ResumeEndOfFrame() {
    // Swapped out first, so that a wait begun while resuming lands in the new source.
    std::exchange(Global<Waits>().endOfFrame, {}).SetResult();
}

}  // namespace Engine

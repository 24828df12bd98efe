#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

/// A default-constructed token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return _cancelled && *_cancelled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw CancelledError();
    }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    std::shared_ptr<bool> _cancelled;
};

/// Copies share their state and compare equal.
class CancellationSource {
public:
    CancellationSource();

    void Cancel() const { *_token._cancelled = true; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    CancellationToken Token() const { return _token; }
    bool operator==(const CancellationSource&) const = default;

private:
    CancellationToken _token;
};

/// Waits on the monotonic clock; 0 or less does not suspend. A cancelled delay ends in the next frame.
Task<> Delay(std::int64_t milliseconds, CancellationToken token = {});
/// Resumes in the next frame, after its updates, graphs and tweens.
Task<> NextFrame();
/// Resumes after drawing. A wait begun during that step resumes a frame later.
Task<> EndOfFrame();
/// Waits for that much frame time, and at least until the next frame.
Task<> WaitSeconds(float seconds);

/// Waits for every task, then reports the first failure by position.
Task<> WhenAll(std::vector<AnyTask> tasks);

template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
    return WhenAll(std::vector<AnyTask>{tasks...});
}

inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    return WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
}

/// The results keep the order of the tasks.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}

/// The position of the first task that ends, in any way.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

/// Ends when the task does, and leaves its failure for the caller to ask for.
Task<> WhenEnded(AnyTask task);

/// The steps of a frame at which the waits above resume.
namespace FrameWaits {
void BeginFrame();
void ResumeDueDelays();
void ResumeNextFrame();
void ResumeEndOfFrame();
}  // namespace FrameWaits

}  // namespace Engine

#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TaskState.h"

namespace Engine {

/// Ends a task as cancelled. It reaches awaiters like a failure, but is never logged as one.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("A task was canceled.") {}
};

namespace Detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> result;
};

template <class T>
using StateFor = std::conditional_t<std::is_void_v<T>, TaskState, ResultState<T>>;

}  // namespace Detail

/// What every `Task<T>` can tell about itself.
class AnyTask {
public:
    /// False for a default-constructed task, which counts as finished.
    explicit operator bool() const { return _state.Get() != nullptr; }
    bool IsCompleted() const { return !_state.Get() || _state->IsCompleted(); }
    bool Succeeded() const { return IsCompleted() && !Failure(); }
    bool IsRunning() const { return _state.Get() && _state->IsPending(); }

    /// Null unless it failed or was cancelled. A failure that was asked for counts as observed.
    std::exception_ptr Failure() const { return _state.Get() ? _state->Observe() : nullptr; }

    /// Frees its coroutine at its current or next wait; its awaiters never resume. This is how routines end.
    void Abort() const {
        if (_state.Get()) _state->Abort();
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().WaitFor(*_state.Get());
    }
    void await_resume() const {
        if (const auto failure = Failure()) std::rethrow_exception(failure);
    }

protected:
    Detail::StateHandle _state;
};

/// A shared handle to asynchronous work, which starts at once and needs no handle to go on. It can be awaited any
/// number of times. A failure that nobody observes is logged.
template <class T = void>
class Task : public AnyTask {
public:
    Task() = default;
    explicit Task(Detail::StateHandle state) { _state = std::move(state); }

    /// The result of a completed task; rethrows its failure.
    T Result() const {
        AnyTask::await_resume();
        if constexpr (!std::is_void_v<T>) {
            if (!_state.Get() || !IsCompleted()) throw std::logic_error("The task has no result");
            return *static_cast<Detail::ResultState<T>*>(_state.Get())->result;
        }
    }

    T await_resume() const { return Result(); }
};

/// Completes a task by hand; its awaiters resume inside the call. Only the first outcome counts. When the last copy
/// goes without one, the awaiters are freed.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _producer(new Detail::StateFor<T>) {}

    Task<T> GetTask() const { return Task<T>(_producer.State()); }
    bool IsCompleted() const { return _producer.State()->IsCompleted(); }

    template <class... Result>
    void SetResult(Result&&... result) const {
        if (IsCompleted()) return;
        if constexpr (!std::is_void_v<T>) {
            static_assert(sizeof...(Result) == 1);
            static_cast<Detail::ResultState<T>*>(_producer.State().Get())
                ->result.emplace(std::forward<Result>(result)...);
        }
        _producer.State()->Complete(nullptr);
    }
    void SetFailure(std::exception_ptr failure) const { _producer.State()->Complete(std::move(failure)); }
    void SetCancelled() const { SetFailure(std::make_exception_ptr(CancelledError())); }

private:
    Detail::Producer _producer;
};

template <class T>
Task<T> CompletedTask(T result) {
    const CompletionSource<T> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

inline Task<> CompletedTask() {
    const CompletionSource<> source;
    source.SetResult();
    return source.GetTask();
}

namespace Detail {

template <class T>
concept Pinnable = std::is_base_of_v<Object, T> || std::is_base_of_v<Interface, T>;

template <class T>
inline constexpr bool kBorrows = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class Char>
inline constexpr bool kBorrows<std::basic_string_view<Char>> = true;
template <class T, std::size_t Size>
inline constexpr bool kBorrows<std::span<T, Size>> = true;

template <class T>
struct Returning : Frame {
    using Frame::Frame;
    template <class U = T>
    void return_value(U&& result) {
        static_cast<ResultState<T>*>(State().Get())->result.emplace(std::forward<U>(result));
        Finish(nullptr);
    }
};

template <>
struct Returning<void> : Frame {
    using Frame::Frame;
    void return_void() { Finish(nullptr); }
};

/// `Self` is what the first parameter refers to (`*this` for a member, the closure for a lambda), or void.
template <class T, class Self>
struct Promise : Returning<T> {
    template <class... Parameters>
    explicit Promise(const Parameters&... parameters) : Returning<T>(new StateFor<T>, Pinned(parameters...)) {}

    static Lifetime* Pinned() { return nullptr; }
    template <class First, class... Rest>
    static Lifetime* Pinned([[maybe_unused]] const First& first, const Rest&...) {
        if constexpr (Pinnable<Self>) return LifetimeOfAny(&first);
        return nullptr;
    }

    Task<T> get_return_object() {
        // Checked here because a closure is still incomplete where the traits are chosen.
        static_assert(std::is_void_v<Self> || Pinnable<Self> || std::is_empty_v<Self>,
                      "A coroutine outlives its caller, so it cannot borrow: it can be a member only of an Object, "
                      "a lambda only without captures, and takes its parameters by value, Ref or Owned.");
        this->SetHandle(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->State());
    }
};

}  // namespace Detail
}  // namespace Engine

template <class T>
struct std::coroutine_traits<Engine::Task<T>> {
    using promise_type = Engine::Detail::Promise<T, void>;
};

template <class T, class First, class... Rest>
struct std::coroutine_traits<Engine::Task<T>, First, Rest...> {
    static_assert((std::is_lvalue_reference_v<First> || !Engine::Detail::kBorrows<First>) &&
                      (!Engine::Detail::kBorrows<Rest> && ...),
                  "A coroutine outlives its caller, so it cannot borrow: it takes its parameters by value, Ref or "
                  "Owned, never as a reference, pointer, string_view or span.");
    using promise_type =
        Engine::Detail::Promise<T, std::conditional_t<std::is_reference_v<First>, std::remove_cvref_t<First>, void>>;
};

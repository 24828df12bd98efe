#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

// The untyped machinery behind Task.h.
namespace Engine::Detail {

class Frame;

/// One outcome and the coroutines that wait for it. It owns them: if it can never complete, they are freed.
class TaskState {
public:
    virtual ~TaskState();

    bool IsCompleted() const { return _status == Status::Completed; }
    bool IsPending() const { return _status == Status::Pending; }
    std::exception_ptr Observe();
    void Complete(std::exception_ptr failure);
    void Abort();

private:
    friend class StateHandle;
    friend class Producer;
    friend class Frame;

    enum class Status { Pending, Completed, Abandoned };

    void Settle(Status status);

    int _handles = 0;
    int _producers = 0;
    Status _status = Status::Pending;
    bool _observed = false;
    std::exception_ptr _failure;
    Frame* _coroutine = nullptr;
    Frame* _firstWaiter = nullptr;
};

class StateHandle {
public:
    StateHandle() = default;
    explicit StateHandle(TaskState* state);
    StateHandle(const StateHandle& other) : StateHandle(other._state) {}
    StateHandle(StateHandle&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    StateHandle& operator=(StateHandle other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~StateHandle();

    TaskState* Get() const { return _state; }
    TaskState* operator->() const { return _state; }

private:
    TaskState* _state = nullptr;
};

/// A handle whose holder may still complete the state.
class Producer {
public:
    explicit Producer(TaskState* state);
    Producer(const Producer& other) : Producer(other._state.Get()) {}
    Producer& operator=(Producer other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Producer();

    const StateHandle& State() const { return _state; }

private:
    StateHandle _state;
};

/// Base of every promise. It pins the coroutine's object and publishes the outcome once the locals are gone.
class Frame {
public:
    Frame(TaskState* state, Lifetime* pinned);
    Frame(const Frame&) = delete;
    ~Frame();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Finish(std::current_exception()); }

    /// The frame awaits a copy, since a task in a field or container may be replaced or erased during the wait.
    template <class Awaited>
    Awaited await_transform(Awaited awaited) const {
        return awaited;
    }

    void WaitFor(TaskState& state);

    /// Frees every suspended coroutine.
    static void DestroyAll();

protected:
    const StateHandle& State() const { return _producer.State(); }
    void SetHandle(std::coroutine_handle<> handle) { _handle = handle; }
    void Finish(std::exception_ptr failure);

private:
    friend class TaskState;

    void StopWaiting();

    Owned<Object> _pin;
    Producer _producer;
    std::coroutine_handle<> _handle;
    std::exception_ptr _failure;
    bool _finished = false;
    bool _aborted = false;
    TaskState* _awaited = nullptr;
    Frame* _nextWaiter = nullptr;
    Frame* _newer = nullptr;
    Frame* _older = nullptr;
};

}  // namespace Engine::Detail

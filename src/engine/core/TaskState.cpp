/*
 * Ties each coroutine to the state that holds its outcome, and resumes or frees waiters directly
 * inside the call that settles that state, with no scheduler between. Awaiting links a frame into
 * the awaited state's waiter list, and the frame must leave that list before it is resumed or
 * destroyed. Finish only stores an outcome; the frame's destructor publishes it. The counts and
 * the list of live frames are unsynchronized, so tasks must share one thread.
 */
#include "engine/core/TaskState.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace Engine::Detail {
namespace {

Frame* newestFrame = nullptr;
bool isDestroyingAll = false;

}  // namespace

TaskState::~TaskState() {
    if (!_failure || _observed) return;
    try {
        std::rethrow_exception(_failure);
    } catch (const CancelledError&) {
        return;
    } catch (...) {
        LogException(_failure);
    }
}

std::exception_ptr TaskState::Observe() {
    if (IsCompleted()) _observed = true;
    return _failure;
}

void TaskState::Complete(std::exception_ptr failure) {
    if (!IsPending()) return;
    _failure = std::move(failure);
    Settle(Status::Completed);
}

void TaskState::Abort() {
    if (!_coroutine) return;
    Frame& frame = *_coroutine;
    frame._aborted = true;
    // A frame that awaits nothing is still running, perhaps as the caller, so it is only marked
    // and WaitFor frees it later.
    if (!frame._awaited) return;
    frame.StopWaiting();  // first, or a local that settles the awaited task would resume or free the frame again
    frame._handle.destroy();
}

void TaskState::Settle(Status status) {
    // Freeing a waiter can drop the last other handle, which would delete this state while the
    // loop still reads it.
    const StateHandle keep(this);
    _status = status;
    while (Frame* waiter = _firstWaiter) {
        waiter->StopWaiting();
        if (status == Status::Completed && !isDestroyingAll) {
            waiter->_handle.resume();
        } else {
            waiter->_handle.destroy();
        }
    }
}

StateHandle::StateHandle(TaskState* state) : _state(state) {
    if (_state) ++_state->_handles;
}

StateHandle::~StateHandle() {
    if (_state && --_state->_handles == 0) delete _state;
}

Producer::Producer(TaskState* state) : _state(state) {
    ++state->_producers;
}

Producer::~Producer() {
    if (_state.Get() && --_state->_producers == 0 && _state->IsPending()) _state->Settle(TaskState::Status::Abandoned);
}

Frame::Frame(TaskState* state, Lifetime* pinned)
    : _pin(pinned ? pinned->object : nullptr), _producer(state), _older(std::exchange(newestFrame, this)) {
    if (_older) _older->_newer = this;
    state->_coroutine = this;
}

Frame::~Frame() {
    (_newer ? _newer->_older : newestFrame) = _older;
    if (_older) _older->_newer = _newer;
    State()->_coroutine = nullptr;
    // A frame freed at a wait has no outcome to publish; destroying _producer then abandons the
    // state, unless another producer remains.
    if (_finished) State()->Complete(std::move(_failure));
}

void Frame::Finish(std::exception_ptr failure) {
    _finished = true;
    _failure = std::move(failure);
}

void Frame::WaitFor(TaskState& state) {
    if (_aborted || !state.IsPending()) {
        _handle.destroy();
        return;
    }
    _awaited = &state;
    ++state._handles;
    Frame** end = &state._firstWaiter;
    while (*end) end = &(*end)->_nextWaiter;
    *end = this;
}

void Frame::StopWaiting() {
    TaskState* state = std::exchange(_awaited, nullptr);
    if (!state) return;
    Frame** place = &state->_firstWaiter;
    while (*place != this) place = &(*place)->_nextWaiter;
    *place = std::exchange(_nextWaiter, nullptr);
    if (--state->_handles == 0) delete state;
}

void Frame::DestroyAll() {
    isDestroyingAll = true;
    Frame* frame = newestFrame;
    while (frame) {
        if (frame->_awaited) {
            frame->State()->Abort();
            // Freeing one frame can free others, its older neighbour included, so the walk
            // restarts from the newest.
            frame = newestFrame;
        } else {
            frame = frame->_older;
        }
    }
    isDestroyingAll = false;
}

}  // namespace Engine::Detail

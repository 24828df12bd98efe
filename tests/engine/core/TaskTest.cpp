/*
 * Pins down how coroutine tasks start, wait, fail, get cancelled and are freed. Small coroutines
 * append marks to a shared string, so the order in which they resume and are destroyed can be read
 * from it. Other tests cover object lifetimes around tasks, values and signals.
 */
#include <gmock/gmock.h>

#include "engine/core/ScopeExit.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using TaskTest = Testing::EngineTest;
using Trace = std::shared_ptr<std::string>;

// A delay of 0 completes without a frame passing, and a negative result becomes a failure once the
// delay is over.
Task<int> After(int milliseconds, int result) {
    co_await Delay(milliseconds);
    if (result < 0) throw std::runtime_error("failure " + std::to_string(result));
    co_return result;
}

Task<> Note(AnyTask awaited, Trace trace, std::string mark) {
    // Runs when the coroutine's locals are destroyed, resumed or not: "a~" is a wait that ended, a
    // lone "~" one that was freed while waiting.
    const ScopeExit note([&] { *trace += "~"; });
    co_await awaited;
    *trace += mark;
}

TEST_F(TaskTest, StartsAtOnceAndServesEveryAwaiterInOrder) {
    EXPECT_EQ(After(0, 7).Result(), 7);

    const auto trace = std::make_shared<std::string>();
    const CompletionSource<int> source;
    Note(source.GetTask(), trace, "a");
    Note(source.GetTask(), trace, "b");
    source.SetResult(1);
    // The first result stands; this one changes nothing and resumes nobody.
    source.SetResult(2);
    Note(source.GetTask(), trace, "c");
    EXPECT_EQ(*trace, "a~b~c~");
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(TaskTest, WhenAllWaitsForAllKeepsOrderAndReportsTheFirstFailureByPosition) {
    EXPECT_EQ(Await(WhenAll(std::vector{After(100, 1), After(10, 2)})), (std::vector{1, 2}));

    const Task<int> slowest = After(300, 3);
    // -2 fails first, after 10 ms, yet -1 is reported because it stands first in the list. The
    // whole completes only when the slowest has, failures or not.
    const Task<> all = WhenAll(After(200, -1), After(10, -2), slowest);
    ASSERT_TRUE(RunUntil([&] { return all.IsCompleted(); }));
    EXPECT_TRUE(slowest.Succeeded());
    EXPECT_EQ(MessageOf(all.Failure()), "failure -1");

    // The answer is the position of the task that finished first, not its result.
    EXPECT_EQ(Await(WhenAny({After(200, 1), After(50, 2)})), 1u);
}

TEST_F(TaskTest, LogsAFailureThatNobodyObservesButNoCancellation) {
    const CancellationSource cancellation;
    const Task<> watched = Delay(1000, cancellation.Token());
    // Dropped like the failing task below, but a cancellation is not logged.
    Delay(1000, cancellation.Token());
    After(10, -5);
    cancellation.Cancel();
    Step(2);
    EXPECT_THROW(watched.Result(), CancelledError);
    EXPECT_EQ(TakeErrors(), "runtime_error: failure -5\n");
}

TEST_F(TaskTest, FreesWhatNothingCanResumeAndAllThatAwaitsIt) {
    const auto trace = std::make_shared<std::string>();
    std::optional<CompletionSource<>> source(std::in_place);
    const Task<> inner = Note(source->GetTask(), trace, "inner");
    Note(inner, trace, "outer");
    // With the source gone nothing can ever resume inner, so its frame is freed and outer's with
    // it. The late one awaits a task already freed and goes the same way, which makes three "~"
    // and no mark.
    source.reset();
    Note(inner, trace, "late");
    EXPECT_EQ(*trace, "~~~");
}

Task<> AwaitOwnSource(Trace trace, bool answersOnTheWayOut) {
    const ScopeExit note([&] { *trace += "~"; });
    const CompletionSource<> source;
    // Locals are destroyed in reverse order, so this settles the wait while the source still
    // exists and the frame is already being torn down. Resuming it then would run a half-destroyed
    // coroutine.
    const ScopeExit answer([&] {
        if (answersOnTheWayOut) source.SetResult();
    });
    co_await source.GetTask();
    *trace += "resumed";
}

TEST_F(TaskTest, ATaskWhoseOwnLocalsSettleItsWaitIsFreedOnceAndNeverResumed) {
    const auto trace = std::make_shared<std::string>();
    for (const bool answers : {false, true}) {
        // Each pass starts two, one aborted and one merely dropped, so four "~" mean that each was
        // freed exactly once.
        AwaitOwnSource(trace, answers).Abort();
        AwaitOwnSource(trace, answers);
    }
    Detail::Frame::DestroyAll();
    EXPECT_EQ(*trace, "~~~~");
}

Task<> TraceFrameWaits(Trace trace) {
    co_await EndOfFrame();
    *trace += "e";
    co_await EndOfFrame();
    *trace += "E";
    co_await NextFrame();
    *trace += "n";
    co_await EndOfFrame();
    *trace += "e";
}

TEST_F(TaskTest, AnEndOfFrameWaitBegunAtTheEndOfAFrameTakesAnother) {
    const auto trace = std::make_shared<std::string>();
    TraceFrameWaits(trace);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        *trace += "|";
    }
    // The second end-of-frame wait begins at the end of frame 1 and takes frame 2. The wait for
    // the next frame resumes early enough in frame 3 for that frame's end to follow, hence "ne".
    EXPECT_EQ(*trace, "e|E|ne|");
}

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    Task<int> LaterAsync() {
        co_await Delay(10);
        co_return total;
    }
    Task<int> AwaitPendingAsync() { co_return co_await pending; }

    int total = 0;
    Task<int> pending;
};

TEST_F(TaskTest, AnAwaitedFieldMayBeReplacedDuringTheWait) {
    const auto counter = MakeOwned<Counter>();
    counter->pending = After(10, 1);
    const Task<int> waiter = counter->AwaitPendingAsync();
    // The wait holds on to the task it began with, so the result is 1 and not 2.
    counter->pending = After(500, 2);
    EXPECT_EQ(Await(waiter), 1);
}

TEST_F(TaskTest, AMemberCoroutineKeepsItsObject) {
    auto counter = MakeOwned<Counter>();
    counter->total = 4;
    const Ref<Counter> watched = counter;
    const Task<int> task = counter->LaterAsync();
    // Drops the only owner while the coroutine is suspended. The coroutine keeps the object until
    // it ends, and only then does the Ref turn empty.
    counter = nullptr;
    EXPECT_EQ(Await(task), 4);
    EXPECT_FALSE(watched);
    EXPECT_THAT([&] { watched->Bump(); },
                testing::ThrowsMessage<MissingObjectError>(HasSubstr("Counter was destroyed")));
}

TEST_F(TaskTest, AValueCanBecomeAnItemOfItsOwnList) {
    const auto counter = MakeOwned<Counter>();
    Value value = std::vector<Ref<Counter>>{counter};
    const Value& item = value.As<std::shared_ptr<ValueList>>()->front();
    // The item lives in the list that this assignment releases, so it has to be copied out before
    // the list goes.
    value = item;
    EXPECT_EQ(value.As<Ref<Counter>>(), counter.Get());
}

TEST_F(TaskTest, SignalsRemoveByEqualitySkipTheDestroyedAndWalkASnapshot) {
    auto gone = MakeOwned<Counter>();
    const auto counter = MakeOwned<Counter>();
    Signal<int> signal;
    signal.Add([&] { signal.Remove({counter.Get(), &Counter::Add}); });
    signal.Add({gone.Get(), &Counter::Add});
    signal.Add({counter.Get(), &Counter::Add});
    signal.Add({counter.Get(), &Counter::Bump});
    gone = nullptr;
    signal.Raise(10);
    signal.Raise(100);
    // The first Raise walks the list as it was at its start: Add still gives 10 and Bump 1. In the
    // second only Bump is left, which makes 12.
    EXPECT_EQ(counter->total, 12);
}

}  // namespace

#pragma once

#include <cstdint>

namespace Engine {

enum class RunTicket : std::uint64_t {};

/// Answers "is this still the latest run?" after an await: cached views and pooled objects stay alive, but come back
/// for another use.
///
///     const RunTicket run = _fills.Begin();
///     const auto icon = co_await LoadIconAsync();
///     if (!_fills.IsCurrent(run)) co_return;
class RunCounter {
public:
    /// Voids every earlier ticket.
    RunTicket Begin() { return RunTicket{++_runs}; }
    /// A ticket for the run in progress.
    RunTicket Current() const { return RunTicket{_runs}; }
    void Invalidate() { ++_runs; }
    bool IsCurrent(RunTicket ticket) const { return ticket == Current(); }

private:
    std::uint64_t _runs = 0;
};

}  // namespace Engine

#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

/// The lock behind which requests wait during a connect or reconnect, and the spinner that shows while any does.
class ReconnectionAwaiter final : public Object {
public:
    bool IsLocked() const { return _isLocked; }
    /// Somebody is waiting, or has been since the lock was taken.
    bool DidRequestSpinningDialog() const { return _didRequestSpinningDialog; }

    void SetDisplay(std::string spinnerRef) { _spinnerRef = std::move(spinnerRef); }
    void Lock() { _isLocked = true; }
    void Unlock();
    /// At most once for each time that the lock is held.
    Task<> DisplaySpinner();
    /// Completes once the lock is free.
    Task<> GetAwaiter();

private:
    bool _didRequestSpinningDialog = false;
    bool _isLocked = false;
    std::string _spinnerRef;
    std::int64_t _openSpinnerId = 0;
    RunCounter _lockPeriods;
};

}  // namespace VEK::Pelora

/*
 * Holds requests back while the connection is being made and shows one spinner meanwhile. Creating
 * the spinner takes time, so a ticket for each lock period tells a late one that its period is
 * over.
 */
#include "net/connection/ReconnectionAwaiter.h"
#include "app/api/Log.h"
#include "app/api/SpinnerDialog.h"
#include "app/api/Toolbox.h"
#include "engine/core/Waits.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void ReconnectionAwaiter::Unlock() {
    _isLocked = false;
    _didRequestSpinningDialog = false;
    _lockPeriods.Invalidate();
    if (_openSpinnerId != 0) Toolbox::Get<IUiServiceNew>()->Close(std::exchange(_openSpinnerId, 0));
}

Task<> ReconnectionAwaiter::DisplaySpinner() {
    // The flag is not touched while unlocked, so it marks only requests made under the lock.
    if (!_isLocked || std::exchange(_didRequestSpinningDialog, true)) co_return;
    const RunTicket lockPeriod = _lockPeriods.Current();
    try {
        const auto spinner = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<SpinnerDialog>(_spinnerRef);
        // Testing _isLocked would not do: the lock may have been released and taken again during
        // the creation.
        if (_lockPeriods.IsCurrent(lockPeriod)) {
            spinner->Show();
            _openSpinnerId = spinner->InstanceInfo().Id;
        } else {
            Toolbox::Get<IUiServiceNew>()->Close(spinner->InstanceInfo().Id);
        }
    } catch (...) {
        Log::Exception<ReconnectionAwaiter>();
    }
}

Task<> ReconnectionAwaiter::GetAwaiter() {
    while (_isLocked) co_await Delay(50);
}

}  // namespace VEK::Pelora

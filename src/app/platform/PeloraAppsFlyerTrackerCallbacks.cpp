/*
 * Registers the tracker's callbacks by name; a generated store link is opened, and the others go
 * to one shared handler.
 */
#include "app/api/PeloraAppsFlyerTrackerCallbacks.h"

#include "engine/system/Url.h"

namespace VEK::Pelora {

void PeloraAppsFlyerTrackerCallbacks::Describe(Type<PeloraAppsFlyerTrackerCallbacks>& type) {
    type.Operation("onOpenStoreLinkGenerated", &PeloraAppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated);
    // Each of these names still resolves to an operation. To react to one, take it out of the list
    // and register it separately, as above.
    for (const char* name :
         {"didReceiveConversionData", "didReceiveConversionDataWithError", "didFinishValidateReceipt",
          "didFinishValidateReceiptWithError", "onAppOpenAttribution", "onAppOpenAttributionFailure",
          "onInAppBillingSuccess", "onInAppBillingFailure", "onInviteLinkGenerated", "printCallback"}) {
        type.Operation(name, &PeloraAppsFlyerTrackerCallbacks::Ignore);
    }
}

void PeloraAppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    OpenUrlAsync(link);
}

}  // namespace VEK::Pelora

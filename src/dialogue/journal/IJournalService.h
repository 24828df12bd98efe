#pragma once

#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Callback.h"

namespace VEK::Pelora {

class AJournalView;

struct JournalDialogProperties {
    std::string JournalViewGuid;
    /// Optional: that view, already loaded.
    Ref<AJournalView> JournalView;
};

struct JournalHudMessage {
    /// Calls its argument when the message has finished showing.
    Callback<void(Callback<>)> ShowMessage;
};

class IJournalHudMessageDispatcher : public Interface {
public:
    virtual void AddMessage(JournalHudMessage message) = 0;
};

class IJournalService : public Interface {
public:
    /// Returns at once.
    virtual void ShowJournalDialog(JournalDialogProperties journalDialogProperties) = 0;
    /// Dropped while there is no dispatcher.
    virtual void AddMessage(JournalHudMessage message) = 0;
    virtual void SetHudMessageDispatcher(Ref<IJournalHudMessageDispatcher> dispatcher) = 0;
};

}  // namespace VEK::Pelora

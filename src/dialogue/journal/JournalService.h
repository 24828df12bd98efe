/*
 * Declares the data asset that opens the journal dialog and relays HUD messages to a replaceable
 * dispatcher.
 */
#pragma once

#include "dialogue/journal/IJournalService.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

class JournalService : public DataAsset, public IJournalService {
public:
    static void Describe(Type<JournalService>& type);

    // Starts the task without waiting for it, so the caller cannot rely on the dialog being there
    // yet.
    void ShowJournalDialog(JournalDialogProperties properties) override { ShowAsync(std::move(properties)); }
    void AddMessage(JournalHudMessage message) override;
    void SetHudMessageDispatcher(Ref<IJournalHudMessageDispatcher> dispatcher) override {
        _hudMessageDispatcher = std::move(dispatcher);
    }

private:
    Task<> ShowAsync(JournalDialogProperties properties);

    std::string _journalDialogTemplateGuid;

    // While this is null, messages are dropped.
    Ref<IJournalHudMessageDispatcher> _hudMessageDispatcher;
};

}  // namespace VEK::Pelora

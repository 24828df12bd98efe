/*
 * Creates the journal dialog from its template and shows it, and passes HUD messages on to the
 * dispatcher that was set last.
 */
#include "dialogue/journal/JournalService.h"
#include "app/api/Toolbox.h"
#include "dialogue/journal/JournalDialog.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void JournalService::Describe(Type<JournalService>& type) {
    type.Field("_journalDialogTemplateGuid", &JournalService::_journalDialogTemplateGuid);
}

void JournalService::AddMessage(JournalHudMessage message) {
    // Without a dispatcher the message is dropped, not kept, so one added too early is not shown
    // later.
    if (_hudMessageDispatcher) _hudMessageDispatcher->AddMessage(std::move(message));
}

Task<> JournalService::ShowAsync(JournalDialogProperties properties) {
    // Nobody awaits this, so a failure is logged as an unobserved one.
    const auto dialog =
        co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<JournalDialog>(_journalDialogTemplateGuid);
    co_await dialog->Show(std::move(properties));
}

}  // namespace VEK::Pelora

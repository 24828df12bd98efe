/*
 * Wraps the book as a UI view: Show passes it the configured views and the request, and the book's
 * close button leads back to Close. Close only asks the UI service; the book is released in
 * OnClose.
 */
#include "dialogue/journal/JournalDialog.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "dialogue/journal/JournalBook.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void JournalDialog::Describe(Type<JournalDialog>& type) {
    type.Base<AUiViewNew>().Field("_journalBook", &JournalDialog::_journalBook).Field("_views", &JournalDialog::_views);
}

Task<> JournalDialog::Show(JournalDialogProperties properties) {
    GetSceneObject()->SetActive(true);
    try {
        co_await _journalBook->Show({_views, properties.JournalViewGuid, properties.JournalView},
                                    {this, &JournalDialog::Close});
    } catch (...) {
        Log::Exception<JournalDialog>();
    }
}

Task<> JournalDialog::OnClose() {
    // Also makes the book drop a view or icons that are still loading.
    _journalBook->Dispose();
    co_return;
}

void JournalDialog::Close() {
    Toolbox::Get<IUiServiceNew>()->Close(this);
}

}  // namespace VEK::Pelora

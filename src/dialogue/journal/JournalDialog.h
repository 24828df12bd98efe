#pragma once

#include "dialogue/journal/IJournalService.h"
#include "presentation/api/AUiViewNew.h"

namespace VEK::Pelora {

class JournalBook;
class JournalViewRef;

class JournalDialog : public AUiViewNew {
public:
    static void Describe(Type<JournalDialog>& type);

    /// Completes when the first view is open, or its failure has been logged.
    Task<> Show(JournalDialogProperties properties);
    Task<> OnClose() override;

private:
    void Close();

    Ref<JournalBook> _journalBook;
    /// In the order of the main tabs.
    std::vector<Ref<JournalViewRef>> _views;
};

}  // namespace VEK::Pelora

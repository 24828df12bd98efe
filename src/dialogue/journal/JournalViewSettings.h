#pragma once

#include "dialogue/journal/AJournalView.h"
#include "dialogue/journal/JournalPageSettings.h"

namespace VEK::Pelora {

/// The player's profile on the left, and on the right whatever its template says.
class JournalViewSettings : public AJournalView {
public:
    static void Describe(Type<JournalViewSettings>& type);

    Task<> OpenAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight) override;
    Task<> OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                 Ref<JournalTabStrip> tabStrip) override;
    void Dispose() override;

private:
    Ref<JournalPageSettings> _journalPageSettingsTemplate;
    Ref<JournalPageExtras> _journalPageExtrasTemplate;
    JournalTabIcon _tabIcon;

    Ref<JournalPageSettings> _journalPageSettings;
    Ref<JournalPageExtras> _journalPageExtras;
};

}  // namespace VEK::Pelora

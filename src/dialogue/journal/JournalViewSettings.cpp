/*
 * Opens the settings view by taking its two pages from their pools, and hands them back on
 * Dispose.
 */
#include "dialogue/journal/JournalViewSettings.h"
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "dialogue/journal/JournalTabStrip.h"

namespace VEK::Pelora {

void JournalViewSettings::Describe(Type<JournalViewSettings>& type) {
    type.Field("_journalPageSettingsTemplate", &JournalViewSettings::_journalPageSettingsTemplate)
        .Field("_journalPageExtrasTemplate", &JournalViewSettings::_journalPageExtrasTemplate)
        .Field("_tabIcon", &JournalViewSettings::_tabIcon);
}

Task<> JournalViewSettings::OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                                  Ref<JournalTabStrip> tabStrip) {
    // As the only tab is lit from the start, clicks on it are ignored and no callback is needed.
    tabStrip->Init(std::vector{_tabIcon}, nullptr, 0);
    return OpenAsync(std::move(pageLeft), std::move(pageRight));
}

Task<> JournalViewSettings::OpenAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight) {
    const Ref<IPoolingService> pools = Toolbox::Get<IPoolingService>();
    _journalPageSettings = pools->GetOrCreateObject(_journalPageSettingsTemplate, pageLeft);
    // Run at each opening, since a reused page may still show values from an earlier one.
    _journalPageSettings->Init();
    _journalPageExtras = pools->GetOrCreateObject(_journalPageExtrasTemplate, pageRight);
    // Nothing here waits; this makes the function a coroutine, so that it can return the Task its
    // base class asks for.
    co_return;
}

void JournalViewSettings::Dispose() {
    const Ref<IPoolingService> pools = Toolbox::Get<IPoolingService>();
    // Emptying the member keeps the view from holding a page that the pool may hand out again.
    pools->RecycleObject(_journalPageSettingsTemplate, std::exchange(_journalPageSettings, {}));
    pools->RecycleObject(_journalPageExtrasTemplate, std::exchange(_journalPageExtras, {}));
}

}  // namespace VEK::Pelora

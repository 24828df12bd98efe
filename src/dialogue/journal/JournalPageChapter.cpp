/*
 * Fills the chapter page in two steps: InitAsync sets banner, title and description, then
 * AddHistory appends pooled lines for the chapter's quests. InitAsync has to finish first, because
 * it loads the placeholder text that AddHistory gives to quests that are not active. Dispose
 * returns the lines to the pool and ends an AddHistory that is still loading.
 */
#include "dialogue/journal/JournalPageChapter.h"
#include <algorithm>
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/QuestBalancingAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void JournalQuestHistoryEntry::Describe(Type<JournalQuestHistoryEntry>& type) {
    type.Field("_checkmark", &JournalQuestHistoryEntry::_checkmark).Field("_text", &JournalQuestHistoryEntry::_text);
}

// Sets both the checkmark and the text each time, so a pooled entry shows nothing from its last
// use.
void JournalQuestHistoryEntry::Init(const JournalQuestHistoryEntryProperties& properties) {
    _checkmark->GetSceneObject()->SetActive(properties.IsChecked);
    _text->SetText(Toolbox::Get<ILocalizationService>()->Text(properties.TextKey->Key()));
}

void JournalPageChapter::Describe(Type<JournalPageChapter>& type) {
    type.Field("_journalQuestHistoryEntryTemplate", &JournalPageChapter::_journalQuestHistoryEntryTemplate)
        .Field("_unknownKeyGuid", &JournalPageChapter::_unknownKeyGuid)
        .Field("_entriesHolder", &JournalPageChapter::_entriesHolder)
        .Field("_headerImage", &JournalPageChapter::_headerImage)
        .Field("_chapterTitle", &JournalPageChapter::_chapterTitle)
        .Field("_chapterDescription", &JournalPageChapter::_chapterDescription);
}

Task<> JournalPageChapter::InitAsync(JournalPageChapterProperties properties) {
    // Loaded once and kept through Dispose, so later calls fill the page without this wait.
    if (!_unknownKey)
        _unknownKey = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LocalizationKey>(_unknownKeyGuid);
    const Ref<ILocalizationService> texts = Toolbox::Get<ILocalizationService>();
    _headerImage->SetSprite(properties.HeaderImage);
    _chapterTitle->SetText(texts->Text(properties.Title));
    _chapterDescription->SetText(texts->Text(properties.Description));
}

Task<> JournalPageChapter::AddHistory(JournalPageChapterProperties properties) {
    // Takes the current ticket and starts no new one: only Dispose ends this run, and a second
    // call without it would append the lines again.
    const RunTicket use = _uses.Current();
    for (const Ref<Balancing::QuestBalancingAsset>& quest : properties.AllQuests) {
        if (!quest->HasHistoryEntryInChapter()) continue;
        // With quests 4, 7 and 9 and only 7 active, the middle line is ticked and gets its own
        // text, while 4 and 9 show the placeholder.
        JournalQuestHistoryEntryProperties line{std::ranges::count(properties.ActiveQuestIds, quest->Id()) > 0,
                                                _unknownKey};
        if (line.IsChecked) line.TextKey = co_await quest->GetHistoryEntryLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        // Checked before an entry is taken from the pool, so a run that was ended adds nothing to
        // a page already cleared.
        if (!_uses.IsCurrent(use)) co_return;
        _entries.push_back(
            Toolbox::Get<IPoolingService>()->GetOrCreateObject(_journalQuestHistoryEntryTemplate, _entriesHolder));
        _entries.back()->Init(line);
    }
}

void JournalPageChapter::Dispose() {
    _uses.Invalidate();
    // The list is emptied first, so disposing twice does not return an entry twice.
    for (const Ref<JournalQuestHistoryEntry>& entry : std::exchange(_entries, {})) {
        Toolbox::Get<IPoolingService>()->RecycleObject(_journalQuestHistoryEntryTemplate, entry);
    }
}

}  // namespace VEK::Pelora

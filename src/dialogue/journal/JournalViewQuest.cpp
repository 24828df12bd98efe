/*
 * Shows the first active chapter on the left page and its active quests on the right. The data for
 * both pages is gathered before either page is taken from its pool. Each opening holds a ticket
 * that Dispose invalidates, and OpenAsync itself begins with Dispose, so a newer opening makes an
 * older one stop at its next check.
 */
#include "dialogue/journal/JournalViewQuest.h"
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/QuestBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/journal/JournalPageChapter.h"
#include "dialogue/journal/JournalPageQuests.h"
#include "dialogue/journal/JournalTabStrip.h"

namespace VEK::Pelora {

void JournalViewQuest::Describe(Type<JournalViewQuest>& type) {
    type.Field("_journalPageChapterTemplate", &JournalViewQuest::_journalPageChapterTemplate)
        .Field("_journalPageQuestsTemplate", &JournalViewQuest::_journalPageQuestsTemplate)
        .Field("_tabIcon", &JournalViewQuest::_tabIcon)
        .Property("StartQuestId", &JournalViewQuest::StartQuestId);
}

Task<> JournalViewQuest::OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                               Ref<JournalTabStrip> tabStrip) {
    // The single tab is highlighted from the start and the strip ignores clicks on a highlighted
    // tab, so the null callback is not called.
    tabStrip->Init(std::vector{_tabIcon}, nullptr, 0);
    return OpenAsync(std::move(pageLeft), std::move(pageRight));
}

Task<> JournalViewQuest::OpenAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight) {
    Dispose();
    const RunTicket opening = _openings.Current();
    const Ref<IQuestService> quests = Toolbox::Get<IQuestService>();
    const auto chapters = quests->GetAllActiveChapters();
    // By now Dispose has already removed the pages of an earlier opening, so a failure here leaves
    // the view empty.
    if (chapters.empty()) throw std::runtime_error("No active chapters, cannot display chapter page.");
    const Ref<Balancing::ChapterBalancingAsset>& chapter = chapters.front();

    JournalPageChapterProperties left{.AllQuests = chapter->Quests()};
    JournalPageQuestsProperties right;
    size_t expanded = 0;
    for (const auto& quest : quests->GetActiveQuestsInChapter(chapter->Id())) {
        // The size before the push is the index this quest is about to get: a match on the third
        // quest gives 2. Without a match it stays 0, the first entry.
        if (quest->Id() == StartQuestId) expanded = right.EntriesProperties.size();
        left.ActiveQuestIds.push_back(quest->Id());
        right.EntriesProperties.push_back(
            {.QuestBalancingAsset = quest, .QuestTaskBalancingAsset = quests->GetActiveTaskInQuest(quest->Id())});
    }
    // With no active quests, index 0 would already be out of range.
    if (!right.EntriesProperties.empty()) right.EntriesProperties[expanded].Expanded = true;

    const Ref<IAssetsLoader> loader = Toolbox::Get<IAssetsLoader>();
    left.HeaderImage = co_await chapter->GetBannerSpriteAsync(loader);
    left.Title = co_await chapter->GetTitleLocaKeyAsync(loader);
    left.Description = co_await chapter->GetChapterDescriptionAsync(false, left.ActiveQuestIds, loader);
    // Nothing has been placed so far, so an outdated opening can simply return.
    if (!_openings.IsCurrent(opening)) co_return;

    const Ref<IPoolingService> pools = Toolbox::Get<IPoolingService>();
    _journalPageChapter = pools->GetOrCreateObject(_journalPageChapterTemplate, pageLeft);
    co_await _journalPageChapter->InitAsync(std::move(left));
    // A Dispose during the wait has already recycled the chapter page; going on would place a
    // quest page in a closed view.
    if (!_openings.IsCurrent(opening)) co_return;
    _journalPageQuests = pools->GetOrCreateObject(_journalPageQuestsTemplate, pageRight);
    co_await _journalPageQuests->InitAsync(std::move(right));
}

void JournalViewQuest::Dispose() {
    _openings.Invalidate();
    const Ref<IPoolingService> pools = Toolbox::Get<IPoolingService>();
    // The member is emptied as it is read, so a second Dispose, or one before the first opening,
    // finds null and recycles nothing.
    if (const Ref<JournalPageChapter> page = std::exchange(_journalPageChapter, {})) {
        page->Dispose();
        pools->RecycleObject(_journalPageChapterTemplate, page);
    }
    if (const Ref<JournalPageQuests> page = std::exchange(_journalPageQuests, {})) {
        page->Dispose();
        pools->RecycleObject(_journalPageQuestsTemplate, page);
    }
}

}  // namespace VEK::Pelora

#pragma once

#include "dialogue/journal/AJournalView.h"
#include "engine/core/RunTicket.h"

namespace VEK::Pelora {

class JournalPageChapter;
class JournalPageQuests;

/// The current chapter on the left, and its open quests on the right.
class JournalViewQuest : public AJournalView {
public:
    static void Describe(Type<JournalViewQuest>& type);

    Task<> OpenAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight) override;
    Task<> OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                 Ref<JournalTabStrip> tabStrip) override;
    void Dispose() override;

    /// The quest whose entry opens expanded; otherwise it is the first.
    int StartQuestId = 0;

private:
    Ref<JournalPageChapter> _journalPageChapterTemplate;
    Ref<JournalPageQuests> _journalPageQuestsTemplate;
    JournalTabIcon _tabIcon;

    Ref<JournalPageChapter> _journalPageChapter;
    Ref<JournalPageQuests> _journalPageQuests;
    RunCounter _openings;
};

}  // namespace VEK::Pelora

/*
 * Fills the quest page with pooled entries and keeps track of the expanded one. InitAsync clears
 * the page and builds the entries in order, and each entry reports back through OnExpandedChange,
 * which collapses the one before.
 */
#include "dialogue/journal/JournalPageQuests.h"
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void JournalPageQuests::Describe(Type<JournalPageQuests>& type) {
    type.Field("_journalQuestEntryTemplate", &JournalPageQuests::_journalQuestEntryTemplate)
        .Field("_entriesHolder", &JournalPageQuests::_entriesHolder);
}

Task<> JournalPageQuests::InitAsync(JournalPageQuestsProperties properties) {
    Dispose();
    // Must come after Dispose, which would otherwise make this very ticket outdated.
    const RunTicket fill = _fills.Current();
    for (JournalQuestEntryProperties& description : properties.EntriesProperties) {
        const Ref<JournalQuestEntry> entry =
            Toolbox::Get<IPoolingService>()->GetOrCreateObject(_journalQuestEntryTemplate, _entriesHolder);
        // Listed before the wait, so that a disposal in the meantime also recycles the entry being
        // built.
        _entries.push_back(entry);
        if (description.Expanded) _expandedEntry = entry;
        description.OnExpandedChange = {this, &JournalPageQuests::OnExpandedChange};
        co_await entry->InitAsync(description);
        if (!_fills.IsCurrent(fill)) co_return;
    }
}

void JournalPageQuests::Dispose() {
    _fills.Invalidate();
    _expandedEntry = nullptr;
    for (const Ref<JournalQuestEntry>& entry : std::exchange(_entries, {})) RecycleEntry(entry);
}

void JournalPageQuests::OnExpandedChange(const Ref<JournalQuestEntry>& entry, bool isExpanded) {
    // If A is open and B expands, A is collapsed and B remembered. The field is set last, so that
    // a report from A's own collapse cannot overwrite B.
    if (_expandedEntry && _expandedEntry != entry) _expandedEntry->SetExpanded(false);
    _expandedEntry = isExpanded ? entry : nullptr;
}

void JournalPageQuests::RecycleEntry(const Ref<JournalQuestEntry>& entry) {
    // The entry lets go of its content before the pool can hand it out again.
    entry->Dispose();
    Toolbox::Get<IPoolingService>()->RecycleObject(_journalQuestEntryTemplate, entry);
}

}  // namespace VEK::Pelora

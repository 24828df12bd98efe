#pragma once

#include "dialogue/journal/JournalQuestEntry.h"

namespace VEK::Pelora {

struct JournalPageQuestsProperties {
    std::vector<JournalQuestEntryProperties> EntriesProperties;
};

/// The right page of the quest view: a list of entries, of which at most one is expanded.
class JournalPageQuests : public Component {
public:
    static void Describe(Type<JournalPageQuests>& type);

    /// Builds the entries one after the other. A later call or a disposal ends it early.
    Task<> InitAsync(JournalPageQuestsProperties properties);
    void Dispose();

private:
    void OnExpandedChange(const Ref<JournalQuestEntry>& entry, bool isExpanded);
    void RecycleEntry(const Ref<JournalQuestEntry>& entry);

    Ref<JournalQuestEntry> _journalQuestEntryTemplate;
    Ref<SceneObject> _entriesHolder;

    /// Includes the one that is being built.
    std::vector<Ref<JournalQuestEntry>> _entries;
    Ref<JournalQuestEntry> _expandedEntry;
    RunCounter _fills;
};

}  // namespace VEK::Pelora

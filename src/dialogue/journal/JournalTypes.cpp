/*
 * Registers the journal's types with the type registry in one call, then passes the same registry
 * on for the journal's nodes.
 */
#include "dialogue/journal/JournalTypes.h"
#include "dialogue/journal/JournalBook.h"
#include "dialogue/journal/JournalButton.h"
#include "dialogue/journal/JournalDialog.h"
#include "dialogue/journal/JournalPageChapter.h"
#include "dialogue/journal/JournalPageQuests.h"
#include "dialogue/journal/JournalService.h"
#include "dialogue/journal/JournalViewQuest.h"
#include "dialogue/journal/JournalViewSettings.h"
#include "dialogue/journal/QuestHudMessages.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void RegisterJournalTypes(TypeRegistry& types) {
    // The groups follow the parts of the journal: service and HUD, dialog with its tabs, quest
    // view, settings view. A new type goes with the part that uses it.
    types.Add<JournalService, JournalButton, QuestHudMessages>()
        .Add<JournalDialog, JournalBook, JournalViewRef, JournalTabStrip, JournalTabButton>()
        .Add<JournalViewQuest, JournalPageChapter, JournalQuestHistoryEntry, JournalPageQuests, JournalQuestEntry>()
        .Add<JournalViewSettings, JournalPageSettings, JournalPageExtras>();
    RegisterJournalNodes(types);
}

}  // namespace VEK::Pelora

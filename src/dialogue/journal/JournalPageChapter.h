#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

namespace Balancing {
class QuestBalancingAsset;
}

struct JournalPageChapterProperties {
    Ref<Sprite> HeaderImage;
    Ref<LocalizationKey> Title;
    Ref<LocalizationKey> Description;
    /// In the chapter's order.
    std::vector<Ref<Balancing::QuestBalancingAsset>> AllQuests;
    std::vector<int> ActiveQuestIds;
};

struct JournalQuestHistoryEntryProperties {
    bool IsChecked = false;
    Ref<LocalizationKey> TextKey;
};

class JournalQuestHistoryEntry : public Component {
public:
    static void Describe(Type<JournalQuestHistoryEntry>& type);

    void Init(const JournalQuestHistoryEntryProperties& properties);

private:
    Ref<Image> _checkmark;
    Ref<Label> _text;
};

/// The left page of the quest view: banner, title and description.
class JournalPageChapter : public Component {
public:
    static void Describe(Type<JournalPageChapter>& type);

    Task<> InitAsync(JournalPageChapterProperties properties);
    /// Appends a line for each quest that leaves one: ticked and told while the quest is active, else a placeholder.
    Task<> AddHistory(JournalPageChapterProperties properties);
    void Dispose();

private:
    Ref<JournalQuestHistoryEntry> _journalQuestHistoryEntryTemplate;
    std::string _unknownKeyGuid;
    Ref<SceneObject> _entriesHolder;
    Ref<Image> _headerImage;
    Ref<Label> _chapterTitle;
    Ref<Label> _chapterDescription;

    std::vector<Ref<JournalQuestHistoryEntry>> _entries;
    Ref<LocalizationKey> _unknownKey;
    RunCounter _uses;
};

}  // namespace VEK::Pelora

/*
 * Checks what the journal shows of chapters and quests, and warns of presentations that are likely
 * mixed up. `Run` first indexes asset names and texts, then checks each chapter against the quest
 * rows of the design, and throws the faults found there together. The warnings come after that
 * throw, so they appear once the chapters have no faults. Quest references are compared by asset
 * name, stage entries by quest id.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/assets/BundleFormat.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

/// Checks of what the journal and the reward card show of quests, chapters and tasks.
class JournalCheck {
public:
    JournalCheck(BakeContext& context, const Design& design) : _context(context), _design(design) {}

    void Run() {
        for (const PackedAsset& asset : _context.Assets()) _nameByGuid[GuidOf(asset.name)] = asset.name;
        // The lists are kept in a member because `_texts` points at their children. The key is
        // built as "texts#" and the text's key, the form in which `WarnOfAlikeTitles` looks a
        // title up by its asset name.
        _textLists = _context.Lists("texts");
        for (const Data& texts : _textLists) {
            for (std::size_t i = 0; i < texts.Keys().size(); ++i)
                _texts["texts#" + texts.Keys()[i]] = &texts.Children()[i];
        }
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type == "ChapterBalancingAsset") CheckChapter(asset.data);
        }
        // Thrown after the last chapter, so one run tells the faults of all of them.
        if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
        std::vector<const PackedAsset*> quests;
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type == "QuestBalancingAsset") quests.push_back(&asset);
        }
        for (const PackedAsset* quest : quests) WarnOfOtherQuestsName(*quest);
        WarnOfAlikeTitles(quests);
    }

private:
    void Fail(const Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }

    static void Warn(const Origin& at, const std::string& message) { Global<ContentWarnings>().Add(at, message); }

    // Content may give a guid or a name. A guid becomes the name of its asset and anything else is
    // returned as it is, so that both ways of writing one quest compare equal.
    std::string NameOf(const std::string& guidOrName) const {
        const auto name = _nameByGuid.find(guidOrName);
        return name != _nameByGuid.end() ? name->second : guidOrName;
    }

    /// The journal lists a chapter's quests as its asset lists them, and tells the stage of the last entry of
    /// _questIdsOnIndices that holds an open quest.
    void CheckChapter(const Data& chapter) {
        std::map<std::string, Origin> listed;
        if (const Data* quests = chapter.Find("_questBalancingAssets")) {
            for (const Data& quest : quests->Items()) {
                if (!quest.IsScalar()) continue;
                // The first listing stays in the map, so a third one is also reported against the
                // first.
                const auto [first, isNew] = listed.emplace(NameOf(quest.Scalar()), quest.origin);
                if (isNew) continue;
                Fail(quest.origin, fmt::format("this chapter lists {} twice, here and at {}, so the journal shows the "
                                               "quest twice; list it once",
                                               first->first, first->second.Where()));
            }
        }
        const Data* stages = chapter.Find("_questIdsOnIndices");
        if (!stages) return;
        // Each quest's last entry is the one whose stage shows while it is open; an earlier listing changes nothing.
        std::map<std::int64_t, std::vector<std::pair<std::size_t, Origin>>> entries;
        // Collects for each quest id the stages that list it, counted from 0 and in rising order,
        // so that the last element is the last stage. With quest 5 in the first entry and quests 5
        // and 7 in the second, 5 gets the stages 0 and 1, and 7 gets 1. An entry without
        // `questIds` still takes a number, which keeps the later ones right.
        for (std::size_t stage = 0; stage < stages->Items().size(); ++stage) {
            const Data& entry = stages->Items()[stage];
            const Data* ids = entry.IsMap() ? entry.Find("questIds") : nullptr;
            for (const Data& id : ids ? ids->Items() : std::span<const Data>()) {
                if (id.IsScalar()) entries[id.AsInteger()].emplace_back(stage, id.origin);
            }
        }
        const Data* chapterId = chapter.Find("_id");
        // Which quests are the chapter's own can be told only where the chapter has an id.
        if (chapterId && chapterId->IsScalar()) CheckStageQuestsAreOfChapter(chapterId->AsInteger(), entries);
        for (const auto& [id, listed] : entries) {
            // Listing a quest twice is a fault only where the stages then go backwards. Say quest
            // 5 is in the stages 0 and 2, and quest 6, which comes after it, has stage 1 as its
            // last: the journal would tell stage 2 and then 1, so quest 5 is reported. If quest 6
            // were last in stage 2 or later, nothing would be said.
            if (listed.size() < 2 || !TellsLaterStageEarly(id, listed.back().first, entries)) continue;
            const auto& [stage, at] = listed.back();
            // Stages are counted from 0 in the code and from 1 in the message. The other place
            // named is the listing just before the last.
            Fail(at, fmt::format("quest {} is listed here, in entry {} of _questIdsOnIndices, and at {}, in entry {}, "
                                 "so while it is open the journal tells the chapter's stages out of turn; list each "
                                 "quest in the one entry whose stage holds while it is open",
                                 id, stage + 1, listed[listed.size() - 2].second.Where(),
                                 listed[listed.size() - 2].first + 1));
        }
    }

    /// A stage tells of the chapter's open quests only, so an id of no quest, or of another chapter's, never brings it.
    void CheckStageQuestsAreOfChapter(
        std::int64_t chapterId, const std::map<std::int64_t, std::vector<std::pair<std::size_t, Origin>>>& entries) {
        // The ids of the chapter's own quests, offered in the message as the ones to choose from.
        std::vector<std::string> own;
        for (const questType& quest : _design.quests) {
            if (quest.chapterId == chapterId) own.push_back(std::to_string(quest.id));
        }
        for (const auto& [id, listed] : entries) {
            const questType* quest = _design.quests.Find(static_cast<int>(id));
            if (quest && quest->chapterId == chapterId) continue;
            // A wrong id is reported once, at its first listing, however many entries repeat it.
            const auto& [stage, at] = listed.front();
            Fail(at, fmt::format(
                         "entry {} of _questIdsOnIndices names quest {}, but {}, so the chapter's description "
                         "never tells its stage {} for it; name a quest of chapter {}{}",
                         stage + 1, id,
                         quest ? fmt::format("that quest is of chapter {}", quest->chapterId) : "no quest has that id",
                         stage + 1, chapterId, own.empty() ? "" : " (" + Join(own, ", ") + ")"));
        }
    }

    /// Whether a quest that opens after this one shows an earlier stage, so that the journal, having told the stage of
    /// this quest's last entry, goes back.
    bool TellsLaterStageEarly(
        std::int64_t id, std::size_t stage,
        const std::map<std::int64_t, std::vector<std::pair<std::size_t, Origin>>>& entries) const {
        for (const auto& [other, listed] : entries) {
            const questType* quest = _design.quests.Find(static_cast<int>(other));
            // `other` counts when this quest is among those that come before it and its own last
            // stage is a smaller one. An equal stage is no step back.
            if (other != id && quest && _design.QuestsBefore(*quest).contains(static_cast<int>(id)) &&
                listed.back().first < stage)
                return true;
        }
        return false;
    }

    /// A quest's presentation named for one quest and given the id of another shows its title and tasks for that one.
    void WarnOfOtherQuestsName(const PackedAsset& asset) {
        const Data* id = asset.data.Find("_id");
        const questType* row = id && id->IsScalar() ? _design.quests.Find(static_cast<int>(id->AsInteger())) : nullptr;
        if (!row) return;
        const Data* title = asset.data.Find("_titleLocaKeyRef");
        const std::string titleName = title && title->IsScalar() ? NameOf(title->Scalar()) : "";
        // The part after '#'. In a name without '#', `find` gives npos, and adding 1 wraps it to
        // 0, so the whole name is taken.
        const std::string ownName = asset.name.substr(asset.name.find('#') + 1);
        for (const questType& other : _design.quests) {
            // A row that shares its name with the presentation's own row is passed over, as the
            // name cannot tell the two apart.
            if (other.id == row->id || other.name == row->name) continue;
            const bool isNamedSo = ownName == other.name;
            // The dots on both sides keep a short name from matching within a longer one: "Seeds"
            // is found in "quest.Seeds.title" but not in "quest.SeedsAgain.title".
            const bool isTitledSo = titleName.find("." + other.name + ".") != std::string::npos;
            if (!isNamedSo && !isTitledSo) continue;
            Warn(id->origin,
                 fmt::format("this presentation {} quest {} ({}{}), but its _id is {}, the row of quest {} ({}), so "
                             "the journal shows it for that quest, and the two quests may swap titles; make _id {}, if "
                             "it is meant for {}",
                             isNamedSo ? "is named for" : "has the title of", other.id, other.name,
                             OriginOf(other).file ? ", " + OriginOf(other).Where() : "", row->id, row->id, row->name,
                             other.id, other.name));
            // One warning for a presentation is enough, even if its name and its title point to
            // different quests.
            return;
        }
    }

    /// Two quests of one title cannot be told apart in the journal or in a character's choices.
    void WarnOfAlikeTitles(const std::vector<const PackedAsset*>& quests) {
        // Keyed by the text's field, which the warning names as where the title is read, together
        // with the words. The same words under two different fields are therefore no match.
        std::map<std::pair<std::string, std::string>, const PackedAsset*> byTitle;
        for (const PackedAsset* quest : quests) {
            const Data* title = quest->data.Find("_titleLocaKeyRef");
            const auto text = title && title->IsScalar() ? _texts.find(NameOf(title->Scalar())) : _texts.end();
            if (text == _texts.end() || !text->second->IsMap()) continue;
            for (std::size_t i = 0; i < text->second->Keys().size(); ++i) {
                const Data& said = text->second->Children()[i];
                if (!said.IsScalar()) continue;
                const auto [first, isNew] = byTitle.emplace(std::pair(text->second->Keys()[i], said.Scalar()), quest);
                if (isNew) continue;
                Warn(title->origin,
                     fmt::format("this quest is titled \"{}\" in {}, as {} is, so the player cannot tell "
                                 "the two apart in the journal; give each quest a title of its own",
                                 said.Scalar(), text->second->Keys()[i], first->second->name));
                // Titles that are alike in several fields give one warning for the quest, not one
                // for each.
                break;
            }
        }
    }

    BakeContext& _context;
    const Design& _design;
    std::map<std::string, std::string> _nameByGuid;
    // Owns the data that `_texts` points into, so it must not change once `_texts` is filled.
    std::vector<Data> _textLists;
    std::map<std::string, const Data*> _texts;
    std::vector<std::string> _faults;
};

}  // namespace

void AddJournalChecks(AssetKinds& kinds) {
    AddDesignCheck(kinds, [](BakeContext& context, const Design& design) { JournalCheck(context, design).Run(); });
}

}  // namespace Pack

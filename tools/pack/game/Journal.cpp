#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/assets/BundleFormat.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

Origin Or(const Origin& first, const Origin& second) {
    return first.file ? first : second;
}

/// Checks of what the journal and the reward card show of quests, chapters and tasks.
class JournalCheck {
public:
    JournalCheck(BakeContext& context, const Design& design) : _context(context), _design(design) {}

    void Run() {
        for (const PackedAsset& asset : _context.Assets()) _nameByGuid[GuidOf(asset.name)] = asset.name;
        _textLists = _context.Lists("texts");
        for (const Data& texts : _textLists) {
            for (std::size_t i = 0; i < texts.Keys().size(); ++i)
                _texts["texts#" + texts.Keys()[i]] = &texts.Children()[i];
        }
        for (const questTaskType& task : _design.tasks) CheckAsksSomething(task);
        for (const questType& quest : _design.quests) CheckRewardsSomething(quest);
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type == "ChapterBalancingAsset") CheckChapter(asset.data);
        }
        if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
        std::vector<const PackedAsset*> quests;
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type == "QuestBalancingAsset") quests.push_back(&asset);
        }
        for (const PackedAsset* quest : quests) WarnOfOtherQuestsName(*quest);
        WarnOfAlikeTitles(quests);
    }

private:
    void Fail(const Origin& at, const std::string& message) {
        _faults.push_back(at.file ? at.Where() + ": " + message : message);
    }

    static void Warn(const Origin& at, const std::string& message) { Global<ContentWarnings>().Add(at, message); }

    std::string NameOf(const std::string& guidOrName) const {
        const auto name = _nameByGuid.find(guidOrName);
        return name != _nameByGuid.end() ? name->second : guidOrName;
    }

    std::string ResourceNamed(int id) const {
        const resourceType* resource = _design.resources.Find(id);
        return resource ? fmt::format("resourceType {} ({})", id, resource->name) : fmt::format("resourceType {}", id);
    }

    /// A goal of none is met as soon as the task begins: the journal skips its step and its help.
    void CheckAsksSomething(const questTaskType& task) {
        const std::pair<const char*, const resourceAmountType*> goals[] = {{"gather", &task.taskGatherResource},
                                                                           {"harvest", &task.taskHarvestResource},
                                                                           {"have", &task.taskHaveResource},
                                                                           {"buy", &task.taskBuyResource},
                                                                           {"sell", &task.taskSellResource}};
        const auto fail = [&](const char* verb, int resourceId, int amount, const Origin& at) {
            Fail(Or(at, OriginOf(task)),
                 fmt::format("questTaskType {} asks the player to {} {} of {}, which is done before it begins, so the "
                             "journal skips the task's step and its help; ask for 1 or more, as in amount: 1",
                             task.id, verb, amount, ResourceNamed(resourceId)));
        };
        for (const auto& [verb, goal] : goals) {
            if (goal->resourceIdSpecified && goal->amount < 1)
                fail(verb, goal->resourceId, goal->amount, OriginOf(goal->amount));
        }
        const auto& give = task.taskGiveResourceToNpc;
        if (give.resourceIdSpecified && give.amount < 1)
            fail("give", give.resourceId, give.amount, OriginOf(give.amount));
    }

    /// The reward card shows a tile for each item of a reward, with its amount.
    void CheckRewardsSomething(const questType& quest) {
        for (const resourceAmountType& item : quest.reward) {
            if (item.amount >= 1) continue;
            Fail(Or(OriginOf(item.amount), Or(OriginOf(item), OriginOf(quest))),
                 fmt::format("this reward of quest {} gives {} of {}, which the reward card shows as a tile of \"{}\" "
                             "that gives nothing; give 1 or more, or take it out of the reward",
                             quest.id, item.amount, ResourceNamed(item.resourceId), item.amount));
        }
    }

    /// The journal lists a chapter's quests as its asset lists them, and tells the stage of the first entry of
    /// _questIdsOnIndices that holds an open quest.
    void CheckChapter(const Data& chapter) {
        std::map<std::string, Origin> listed;
        if (const Data* quests = chapter.Find("_questBalancingAssets")) {
            for (const Data& quest : quests->Items()) {
                if (!quest.IsScalar()) continue;
                const auto [first, isNew] = listed.emplace(NameOf(quest.Scalar()), quest.origin);
                if (isNew) continue;
                Fail(quest.origin, fmt::format("this chapter lists {} twice, here and at {}, so the journal shows the "
                                               "quest twice; list it once",
                                               first->first, first->second.Where()));
            }
        }
        std::map<std::int64_t, std::pair<std::size_t, Origin>> staged;
        if (const Data* stages = chapter.Find("_questIdsOnIndices")) {
            for (std::size_t stage = 0; stage < stages->Items().size(); ++stage) {
                const Data& entry = stages->Items()[stage];
                const Data* ids = entry.IsMap() ? entry.Find("questIds") : nullptr;
                for (const Data& id : ids ? ids->Items() : std::span<const Data>()) {
                    if (!id.IsScalar()) continue;
                    const auto [first, isNew] = staged.emplace(id.AsInteger(), std::pair(stage, id.origin));
                    if (isNew) continue;
                    Fail(id.origin,
                         fmt::format("quest {} is listed here, in entry {} of _questIdsOnIndices, and at {}, in entry "
                                     "{}, so while it is open the journal tells the chapter's stages out of turn; "
                                     "list each quest in the one entry whose stage holds while it is open",
                                     id.Scalar(), stage + 1, first->second.second.Where(), first->second.first + 1));
                }
            }
        }
    }

    /// A quest's presentation named for one quest and given the id of another shows its title and tasks for that one.
    void WarnOfOtherQuestsName(const PackedAsset& asset) {
        const Data* id = asset.data.Find("_id");
        const questType* row = id && id->IsScalar() ? _design.quests.Find(static_cast<int>(id->AsInteger())) : nullptr;
        if (!row) return;
        const Data* title = asset.data.Find("_titleLocaKeyRef");
        const std::string titleName = title && title->IsScalar() ? NameOf(title->Scalar()) : "";
        const std::string ownName = asset.name.substr(asset.name.find('#') + 1);
        for (const questType& other : _design.quests) {
            if (other.id == row->id || other.name == row->name) continue;
            const bool isNamedSo = ownName == other.name;
            const bool isTitledSo = titleName.find("." + other.name + ".") != std::string::npos;
            if (!isNamedSo && !isTitledSo) continue;
            Warn(id->origin,
                 fmt::format("this presentation {} quest {} ({}{}), but its _id is {}, the row of quest {} ({}), so "
                             "the journal shows it for that quest, and the two quests may swap titles; make _id {}, if "
                             "it is meant for {}",
                             isNamedSo ? "is named for" : "has the title of", other.id, other.name,
                             OriginOf(other).file ? ", " + OriginOf(other).Where() : "", row->id, row->id, row->name,
                             other.id, other.name));
            return;
        }
    }

    /// Two quests of one title cannot be told apart in the journal or in a character's choices.
    void WarnOfAlikeTitles(const std::vector<const PackedAsset*>& quests) {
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
                break;
            }
        }
    }

    BakeContext& _context;
    const Design& _design;
    std::map<std::string, std::string> _nameByGuid;
    std::vector<Data> _textLists;
    std::map<std::string, const Data*> _texts;
    std::vector<std::string> _faults;
};

}  // namespace

void AddJournalChecks(AssetKinds& kinds) {
    AddDesignCheck(kinds, [](BakeContext& context, const Design& design) { JournalCheck(context, design).Run(); });
}

}  // namespace Pack

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/BundleFormat.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/AnswerConditions.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/ConversationWays.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

/// Whether a condition holds while a quest's task is current: true, false, or nothing where that depends on more.
using Truth = std::optional<bool>;

/// Checks of how a conversation plays: that it opens, ends, keeps its characters and offers answers that the player
/// can tell apart, as the conversation service runs it.
class ConversationFlowCheck {
public:
    ConversationFlowCheck(BakeContext& context, const Design& design)
        : _context(context), _design(design), _ways(context) {}

    void Run() {
        _textLists = _context.Lists("texts");
        for (const Data& texts : _textLists) {
            for (std::size_t i = 0; i < texts.Keys().size(); ++i)
                _texts["texts#" + texts.Keys()[i]] = &texts.Children()[i];
        }
        FindOffers();
        for (const PackedAsset* conversation : _ways.Conversations()) {
            CheckStartSpots(*conversation);
            CheckLoop(*conversation);
            if (const Data* nodes = conversation->data.Find("nodes")) CheckChoices(*conversation, *nodes);
        }
        if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
        for (const PackedAsset* conversation : _ways.Conversations()) WarnOfEndsBeforeCompletion(*conversation);
    }

private:
    void Fail(const Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }

    Origin RowAt(int taskId) const {
        const questTaskType* row = _design.tasks.Find(taskId);
        return row ? OriginOf(*row) : Origin();
    }

    std::string NameOf(const std::string& guidOrName) const {
        const PackedAsset* asset = _ways.Named(guidOrName);
        return asset ? asset->name : guidOrName;
    }

    /// The tasks whose presentation offers each conversation, and a quest task offer that names no opening line,
    /// which the character's greeting cannot load, so that it fails whole. The player is always female, so the
    /// greeting takes the female line where an offer has one.
    void FindOffers() {
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type != "QuestTaskBalancingAsset") continue;
            const Data* id = asset.data.Find("_id");
            const Data* offers = asset.data.Find("_conversationsWhenTaskIsActive");
            if (!id || !id->IsScalar() || !offers) continue;
            const int taskId = static_cast<int>(id->AsInteger());
            for (const Data& offer : offers->Items()) {
                const Data* conversation = offer.IsMap() ? offer.Find("ConversationGuid") : nullptr;
                const PackedAsset* tree =
                    conversation && conversation->IsScalar() ? _ways.Named(conversation->Scalar()) : nullptr;
                if (!tree) continue;
                _offeredBy[tree].insert(taskId);
                _offerAt[{tree, taskId}] = offer.origin;
                const Data* hasFemale = offer.Find("HasFemaleOpeningLine");
                const bool isFemale = hasFemale && hasFemale->IsScalar() && hasFemale->AsBool();
                const Data* opening = offer.Find(isFemale ? "FemaleOpeningLineLocaKeyRef" : "OpeningLineLocaKeyRef");
                if (opening && opening->IsScalar() && !opening->Scalar().empty()) continue;
                const std::string offering = fmt::format("this offers {} while questTaskType {}{} is the quest's task",
                                                         tree->name, taskId, Written(RowAt(taskId)));
                if (isFemale) {
                    Fail(offer.origin,
                         offering +
                             ", and its HasFemaleOpeningLine makes the greeting take the female opening line "
                             "for the player, who is always female, but it names none, so the whole greeting "
                             "fails and the player cannot talk to the character; name the line under "
                             "FemaleOpeningLineLocaKeyRef, or take HasFemaleOpeningLine out");
                    continue;
                }
                Fail(offer.origin,
                     offering +
                         ", but names no opening line, which the character's greeting lists it by, so the whole "
                         "greeting fails and the player cannot talk to the character; name the line that opens "
                         "it under OpeningLineLocaKeyRef, as in OpeningLineLocaKeyRef: !guid "
                         "texts#talk.NAME.opening");
            }
        }
        // A conversation played within an offered one plays while the same tasks are current.
        for (bool grew = true; grew;) {
            grew = false;
            for (const PackedAsset* outer : _ways.Conversations()) {
                const auto tasks = _offeredBy.find(outer);
                if (tasks == _offeredBy.end()) continue;
                const std::set<int> those = tasks->second;
                for (const ConversationWays::Link& link : _ways.LinksOf(*outer)) {
                    std::set<int>& inner = _offeredBy[link.to];
                    const std::size_t before = inner.size();
                    inner.insert(those.begin(), those.end());
                    grew |= inner.size() != before;
                }
            }
        }
    }

    /// The conversation service gives each actor, in the order written, its start spot, where -1 stands for the
    /// actor's own number; with fewer spots than actors it refuses to open the conversation, and two actors on one
    /// spot stand in one another.
    void CheckStartSpots(const PackedAsset& conversation) {
        const Data* actors = conversation.data.Find("actors");
        if (!actors || !actors->IsMap()) return;
        const Data* spots = conversation.data.Find("ActorStartSpots");
        const std::size_t count = spots ? spots->Items().size() : 0;
        const std::vector<std::string>& names = actors->Keys();
        if (count < names.size()) {
            Fail(spots ? spots->origin : actors->origin,
                 fmt::format("this conversation has {} actors, {}, but {} start spot{} under ActorStartSpots, so it "
                             "never opens and the player is left waiting; give each actor a spot of its own, in the "
                             "order of its actors, as in ActorStartSpots: [1, 0]",
                             names.size(), Join(names, ", "), count == 0 ? "no" : std::to_string(count),
                             count == 1 ? "" : "s"));
            return;
        }
        std::map<std::int64_t, std::string> byspot;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Data& spot = spots->Items()[i];
            if (!spot.IsScalar()) continue;
            const std::int64_t at = spot.AsInteger() == -1 ? static_cast<std::int64_t>(i) : spot.AsInteger();
            const auto [other, isNew] = byspot.emplace(at, names[i]);
            if (isNew) continue;
            Fail(spot.origin,
                 fmt::format("the actors {} and {} both start at spot {}, so they stand in one another and the "
                             "player's lines are shown under the other's name; give each actor a spot of its own",
                             other->second, names[i], at));
        }
    }

    /// A conversation every way through which plays itself again, as a sub-conversation or through others, stacks
    /// one talk on another for ever; only the close button ends it.
    void CheckLoop(const PackedAsset& conversation) {
        if (const ConversationSteps::Step* jump = _ways.EndlessLoop(conversation)) {
            Fail(jump->at, fmt::format("this GoTo goes back to the node labelled {}, and no way from there ends {}, so "
                                       "the talk repeats for ever and only the close button ends it; let a way end "
                                       "the conversation, as with an answer that goes on past the GoTo",
                                       jump->node->Scalar(), conversation.name));
        }
        if (!_ways.SurelyPlayed(conversation).contains(&conversation)) return;
        for (const PackedAsset* said : _loops) {
            if (_ways.SurelyPlayed(*said).contains(&conversation) && _ways.SurelyPlayed(conversation).contains(said))
                return;
        }
        _loops.push_back(&conversation);
        for (const ConversationWays::Link& link : _ways.LinksOf(conversation)) {
            if (link.to != &conversation && !_ways.SurelyPlayed(*link.to).contains(&conversation)) continue;
            const std::string through = link.to == &conversation ? "itself" : link.to->name + ", which plays it again";
            Fail(link.at->origin,
                 fmt::format("every way through {} comes here, where it plays {}, so the talk starts over for ever "
                             "and only the close button ends it; let a way end the conversation without coming back "
                             "to it, or play another conversation here",
                             conversation.name, through));
            return;
        }
    }

    /// An answer's text, by language, where the texts have it.
    std::vector<std::pair<std::string, std::string>> Translations(const std::string& name) const {
        std::vector<std::pair<std::string, std::string>> said;
        const auto text = _texts.find(NameOf(name));
        if (text == _texts.end() || !text->second->IsMap()) return said;
        for (std::size_t i = 0; i < text->second->Keys().size(); ++i) {
            if (text->second->Children()[i].IsScalar())
                said.emplace_back(text->second->Keys()[i], text->second->Children()[i].Scalar());
        }
        return said;
    }

    void CheckChoices(const PackedAsset& conversation, const Data& data) {
        if (data.IsMap()) {
            for (std::size_t i = 0; i < data.Keys().size(); ++i) {
                const std::string& type = data.Keys()[i];
                const Data& node = data.Children()[i];
                if (!node.IsMap()) continue;
                CheckAnswersDiffer(node);
                if (type == "ConversationMultipleChoiceNode") CheckSomeAnswerShows(conversation, node);
                if (type == "QuestGiveToNode") CheckYesGives(conversation, node);
            }
        }
        for (const Data& child : data.Children()) CheckChoices(conversation, child);
    }

    /// Two answers of one choice that read the same leave the player guessing which way the talk goes, where both can
    /// show at one time.
    void CheckAnswersDiffer(const Data& node) {
        std::vector<const Data*> answers;
        std::vector<const Data*> conditions;
        if (const Data* choices = node.Find("availableChoices")) {
            for (const Data& choice : choices->Items()) {
                const Data* statement = choice.IsMap() ? choice.Find("statement") : &choice;
                if (statement && statement->IsMap()) statement = statement->Find("_key");
                if (!statement || !statement->IsScalar()) continue;
                answers.push_back(statement);
                conditions.push_back(choice.IsMap() ? choice.Find("condition") : nullptr);
            }
        }
        if (const Data* choices = node.Find("_choices")) {
            for (const Data& choice : choices->Items()) {
                const Data* key = choice.IsMap() ? choice.Find("Key") : nullptr;
                if (key && key->IsScalar()) answers.push_back(key);
            }
        }
        for (const char* key : {"InYesKey", "InNoKey"}) {
            if (const Data* answer = node.Find(key); answer && answer->IsScalar()) answers.push_back(answer);
        }
        // The other answers have no condition.
        conditions.resize(answers.size());
        for (std::size_t later = 1; later < answers.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                if (NeverHoldTogether(conditions[earlier], conditions[later], _design)) continue;
                const auto first = Translations(answers[earlier]->Scalar());
                const auto second = Translations(answers[later]->Scalar());
                const bool isSameKey = NameOf(answers[earlier]->Scalar()) == NameOf(answers[later]->Scalar());
                std::string language;
                for (const auto& [tongue, text] : second) {
                    if (std::ranges::find(first, std::pair(tongue, text)) != first.end()) language = tongue;
                    if (!language.empty()) break;
                }
                if (!isSameKey && language.empty()) continue;
                std::string said = NameOf(answers[later]->Scalar());
                for (const auto& [tongue, text] : second) {
                    if (!isSameKey && tongue == language) said = fmt::format("\"{}\" in {}", text, tongue);
                }
                Fail(answers[later]->origin,
                     fmt::format(
                         "this answer {} {}, the same as the answer at {}, so the player cannot tell the two apart; "
                         "give each answer of a choice a text of its own",
                         isSameKey ? "is the text" : "reads", said, answers[earlier]->origin.Where()));
                return;
            }
        }
    }

    /// Whether a condition holds while `taskId` is its quest's current task: a task or quest condition is known where
    /// it names that task or quest, one of its other tasks, or a quest that is finished before it or opens after it.
    Truth Holds(const Data& condition, int taskId) const {
        if (!condition.IsMap() || condition.Keys().size() != 1) return std::nullopt;
        const std::string& type = condition.Keys().front();
        const Data& value = condition.Children().front();
        const questTaskType* task = _design.tasks.Find(taskId);
        const questType* quest = task ? _design.quests.Find(task->questId) : nullptr;
        if (!quest) return std::nullopt;
        const auto questState = [&](int id) -> Truth {
            if (id == quest->id) return true;
            const questType* other = _design.quests.Find(id);
            if (!other) return false;
            if (_design.QuestsBefore(*quest).contains(id) || _design.QuestsBefore(*other).contains(quest->id))
                return false;
            return std::nullopt;
        };
        if (type == "IsQuestActiveNode" || type == "IsQuestTaskActiveNode") {
            const bool isTask = type == "IsQuestTaskActiveNode";
            const Data* id = value.IsMap() ? value.Find(isTask ? "InQuestTaskId" : "InQuestId") : nullptr;
            if (!id || !id->IsScalar() || id->Scalar().starts_with('$')) return std::nullopt;
            const int named = static_cast<int>(id->AsInteger());
            if (!isTask) return questState(named);
            if (named == taskId) return true;
            const questTaskType* other = _design.tasks.Find(named);
            if (!other) return false;
            if (other->questId == quest->id) return false;
            return questState(other->questId) == false ? Truth(false) : std::nullopt;
        }
        if (type == "Not") {
            const Data* inner = value.IsMap() && value.Find("condition") ? value.Find("condition") : &value;
            const Truth holds = Holds(*inner, taskId);
            return holds ? Truth(!*holds) : std::nullopt;
        }
        if (type == "AllOf" || type == "AnyOf") {
            const bool isAll = type == "AllOf";
            const Data* list = value.IsMap() && value.Find("conditions") ? value.Find("conditions") : &value;
            Truth result = isAll;
            for (const Data& each : list->Items()) {
                const Truth holds = Holds(each, taskId);
                if (holds == !isAll) return !isAll;
                if (!holds) result = std::nullopt;
            }
            return result;
        }
        return std::nullopt;
    }

    /// Whether the player can take an answer while `taskId` is the quest's task (any time, for 0): a disabled one is
    /// shown grey, and one whose condition fails is left out. A timed choice answers with its last shown answer when
    /// time runs out, disabled or not.
    Truth CanTake(const Data& answer, int taskId, bool isTimed) const {
        const Data* statement = answer.IsMap() ? answer.Find("statement") : nullptr;
        const Data* disabled = statement && statement->IsMap() ? statement->Find("_disabled") : nullptr;
        if (!isTimed && disabled && disabled->IsScalar() && disabled->AsBool()) return false;
        const Data* condition = answer.IsMap() ? answer.Find("condition") : nullptr;
        return condition ? Holds(*condition, taskId) : Truth(true);
    }

    /// A choice offers only the answers that the player can take; with none, the talk ends there, or waits with
    /// nothing to take.
    void CheckSomeAnswerShows(const PackedAsset& conversation, const Data& node) {
        const Data* choices = node.Find("availableChoices");
        if (!choices || choices->Items().empty()) return;
        const auto offered = _offeredBy.find(&conversation);
        const std::set<int> tasks =
            offered == _offeredBy.end() || offered->second.empty() ? std::set<int>{0} : offered->second;
        const Data* time = node.Find("availableTime");
        const bool isTimed = time && time->IsScalar() && time->AsNumber() > 0;
        for (const int taskId : tasks) {
            for (const Data& choice : choices->Items()) {
                if (CanTake(choice, taskId, isTimed) != false) return;
            }
        }
        const int taskId = *tasks.begin();
        const std::string when = taskId == 0 ? ""
                                             : fmt::format(", which is while questTaskType {}{} is the quest's task",
                                                           taskId, Written(RowAt(taskId)));
        Fail(node.origin,
             fmt::format("every answer of this choice is disabled or hidden by its condition whenever the "
                         "conversation plays{}, so the player has no answer to take and the talk ends there{}; let "
                         "an answer show then, or give one no condition",
                         when, taskId == 0 ? "" : ", before the task is done"));
    }

    /// The first output of a give choice is its yes, which the completion after it hands over for; the second is its
    /// no. A no that goes on to the completion gives the resource away on the wrong answer.
    void CheckYesGives(const PackedAsset& conversation, const Data& node) {
        const Data* outputs = node.Find("outputs");
        const Data* task = node.Find("InQuestTask");
        if (!outputs || outputs->Items().size() < 2 || !task || !task->IsScalar()) return;
        const std::string taskName = NameOf(task->Scalar());
        if (!_ways.OutputCompletes(conversation, node, 1, taskName)) return;
        if (!_ways.OutputCompletes(conversation, node, 0, taskName)) {
            Fail(outputs->Items()[0].origin,
                 "this is the give choice's yes, its first output, but it ends the talk before the task is completed, "
                 "while its no, the second output, goes on to complete it, so the player who refuses hands the "
                 "resource over and the one who agrees keeps it; swap the two outputs");
            return;
        }
        Fail(outputs->Items()[1].origin,
             "this is the give choice's no, its second output, but it goes on to complete the task, as the yes does, "
             "so the player who refuses hands the resource over all the same; end the no with a Finish, or let it go "
             "on past the CompleteQuestTaskConversationNode");
    }

    /// A task's conversation with a way that ends before it completes the task leaves the task open, which may be
    /// meant (a rude answer that the player can take back) or not (lines that already ask for the next step).
    void WarnOfEndsBeforeCompletion(const PackedAsset& conversation) {
        const auto tasks = _offeredBy.find(&conversation);
        if (tasks == _offeredBy.end()) return;
        for (const int taskId : tasks->second) {
            const auto offer = _offerAt.find({&conversation, taskId});
            if (offer == _offerAt.end()) continue;
            const std::string asset = _ways.TaskNamed(taskId);
            if (asset.empty()) continue;
            const questTaskType* row = _design.tasks.Find(taskId);
            if (!row || (!row->taskTalkToNpc.characterIdSpecified && !row->taskGiveResourceToNpc.resourceIdSpecified))
                continue;
            for (const Origin& end : _ways.EndsBeforeCompleting(conversation, asset)) {
                Global<ContentWarnings>().Add(
                    end, fmt::format("this way through {} ends before it completes questTaskType {}{}, so the task "
                                     "stays open and the character offers the conversation again; if its lines ask "
                                     "for the next step, go on to the CompleteQuestTaskConversationNode on this way "
                                     "too",
                                     conversation.name, taskId, Written(OriginOf(*row))));
            }
        }
    }

    BakeContext& _context;
    const Design& _design;
    ConversationWays _ways;
    std::vector<Data> _textLists;
    std::map<std::string, const Data*> _texts;
    std::map<const PackedAsset*, std::set<int>> _offeredBy;
    std::map<std::pair<const PackedAsset*, int>, Origin> _offerAt;
    std::vector<const PackedAsset*> _loops;
    std::vector<std::string> _faults;
};

}  // namespace

void AddConversationFlowChecks(AssetKinds& kinds) {
    AddDesignCheck(kinds,
                   [](BakeContext& context, const Design& design) { ConversationFlowCheck(context, design).Run(); });
}

}  // namespace Pack

#include "pack/game/ConversationWays.h"

#include <algorithm>

#include "engine/assets/BundleFormat.h"

namespace Pack {
namespace {

using namespace Engine;

/// The lists of nodes through which a node goes on, and whether it also goes on right after itself without one.
struct Branches {
    std::vector<const Data*> ways;
    bool goesOnWithout = true;
};

/// An If's then and else, a choice's outputs, one for each answer, and the else of a completion, where the server
/// refused it; with fewer outputs than answers, the conversation goes on after the node.
Branches BranchesOf(const std::string& type, const Data& node) {
    Branches branches;
    if (!node.IsMap()) return branches;
    if (type == "If") {
        for (const char* key : {"then", "else"}) {
            if (const Data* way = node.Find(key)) branches.ways.push_back(way);
        }
        branches.goesOnWithout = branches.ways.size() < 2;
        return branches;
    }
    if (const Data* outputs = node.Find("outputs")) {
        for (const Data& way : outputs->Items()) branches.ways.push_back(&way);
    }
    if (const Data* refused = node.Find("else")) branches.ways.push_back(refused);
    std::size_t answers = 2;
    if (const Data* choices = node.Find("availableChoices")) answers = choices->Items().size();
    if (type == "CompleteQuestTaskConversationNode") answers = SIZE_MAX;
    branches.goesOnWithout = branches.ways.size() < answers || answers == 0;
    return branches;
}

/// What both sets hold; the first set where there is none yet.
void Meet(std::optional<std::set<const PackedAsset*>>& into, const std::set<const PackedAsset*>& with) {
    if (!into) {
        into = with;
        return;
    }
    std::erase_if(*into, [&](const PackedAsset* each) { return !with.contains(each); });
}

}  // namespace

ConversationWays::ConversationWays(BakeContext& context) {
    for (const PackedAsset& asset : context.Assets()) {
        _byGuid[GuidOf(asset.name)] = &asset;
        if (asset.type == "ConversationTree") _conversations.push_back(&asset);
        const Data* id = asset.type == "QuestTaskBalancingAsset" ? asset.data.Find("_id") : nullptr;
        if (id && id->IsScalar()) _taskNames[static_cast<int>(id->AsInteger())] = asset.name;
    }
    std::ranges::sort(_conversations, {}, &PackedAsset::name);
    for (const PackedAsset* conversation : _conversations) FindLinks(conversation->data, _links[conversation]);
    // The least sets that hold: each pass can only add, and a conversation can be added at most once to each.
    for (bool grew = true; grew;) {
        grew = false;
        for (const PackedAsset* conversation : _conversations) {
            const Data* nodes = conversation->data.Find("nodes");
            if (!nodes) continue;
            std::optional<Played> ended;
            if (const auto end = WalkPlayed(*nodes, {}, ended)) Meet(ended, *end);
            Played& surely = _surely[conversation];
            if (ended && ended->size() > surely.size()) {
                surely = *ended;
                grew = true;
            }
        }
    }
}

const PackedAsset* ConversationWays::Named(const std::string& nameOrGuid) const {
    if (const auto byGuid = _byGuid.find(nameOrGuid); byGuid != _byGuid.end()) return byGuid->second;
    const auto byName = _byGuid.find(GuidOf(nameOrGuid));
    return byName == _byGuid.end() ? nullptr : byName->second;
}

std::string ConversationWays::TaskNamed(int taskId) const {
    const auto name = _taskNames.find(taskId);
    return name == _taskNames.end() ? std::string() : name->second;
}

const std::vector<ConversationWays::Link>& ConversationWays::LinksOf(const PackedAsset& conversation) const {
    static const std::vector<Link> none;
    const auto links = _links.find(&conversation);
    return links == _links.end() ? none : links->second;
}

const std::set<const PackedAsset*>& ConversationWays::SurelyPlayed(const PackedAsset& conversation) const {
    static const Played none;
    const auto surely = _surely.find(&conversation);
    return surely == _surely.end() ? none : surely->second;
}

bool ConversationWays::Mentions(const Data& data, const std::string& type) {
    if (data.IsMap() && data.Find(type)) return true;
    return std::ranges::any_of(data.Children(), [&](const Data& child) { return Mentions(child, type); });
}

void ConversationWays::FindLinks(const Data& data, std::vector<Link>& links) const {
    const auto add = [&](const Data* field) {
        const PackedAsset* to = field && field->IsScalar() ? Named(field->Scalar()) : nullptr;
        if (to && to->type == "ConversationTree") links.push_back({to, field});
    };
    for (std::size_t i = 0; data.IsMap() && i < data.Keys().size(); ++i) {
        const std::string& type = data.Keys()[i];
        const Data& node = data.Children()[i];
        if (!node.IsMap()) continue;
        if (type == "SubConversationTree") add(node.Find("_conversation"));
        if (type == "StartConversationNode") add(node.Find("InConversationTreeGuid"));
        if (const Data* choices = type == "QuestMultipleChoiceNode" ? node.Find("_choices") : nullptr) {
            for (const Data& choice : choices->Items()) add(choice.IsMap() ? choice.Find("Conversation") : nullptr);
        }
    }
    for (const Data& child : data.Children()) FindLinks(child, links);
}

std::optional<ConversationWays::Played> ConversationWays::WalkPlayed(const Data& nodes, Played played,
                                                                     std::optional<Played>& ended) const {
    const auto plays = [&](const Data* field, Played& into) {
        const PackedAsset* to = field && field->IsScalar() ? Named(field->Scalar()) : nullptr;
        if (!to || to->type != "ConversationTree") return;
        into.insert(to);
        const Played& inner = SurelyPlayed(*to);
        into.insert(inner.begin(), inner.end());
    };
    for (const Data& item : nodes.Items()) {
        for (std::size_t i = 0; item.IsMap() && i < item.Keys().size(); ++i) {
            const std::string& type = item.Keys()[i];
            const Data& node = item.Children()[i];
            if (type == "Finish") {
                Meet(ended, played);
                return std::nullopt;
            }
            if (!node.IsMap()) continue;
            if (type == "SubConversationTree") plays(node.Find("_conversation"), played);
            if (type == "StartConversationNode") plays(node.Find("InConversationTreeGuid"), played);
            if (const Data* choices = type == "QuestMultipleChoiceNode" ? node.Find("_choices") : nullptr;
                choices && !choices->Items().empty()) {
                std::optional<Played> chosen;
                for (const Data& choice : choices->Items()) {
                    Played way = played;
                    plays(choice.IsMap() ? choice.Find("Conversation") : nullptr, way);
                    Meet(chosen, way);
                }
                played = *chosen;
            }
            const Branches branches = BranchesOf(type, node);
            if (branches.ways.empty()) continue;
            std::optional<Played> after;
            if (branches.goesOnWithout) after = played;
            for (const Data* way : branches.ways) {
                if (const auto end = WalkPlayed(*way, played, ended)) Meet(after, *end);
            }
            if (!after) return std::nullopt;
            played = *after;
        }
    }
    return played;
}

bool ConversationWays::EveryWayFinishes(const Data& nodes) const {
    std::optional<Played> ended;
    return !WalkPlayed(nodes, {}, ended);
}

bool ConversationWays::Completes(const Data& data, const std::string& taskName) const {
    const Data* node = data.IsMap() ? data.Find("CompleteQuestTaskConversationNode") : nullptr;
    const Data* task = node && node->IsMap() ? node->Find("InQuestTask") : nullptr;
    const PackedAsset* named = task && task->IsScalar() ? Named(task->Scalar()) : nullptr;
    if (named && named->name == taskName) return true;
    return std::ranges::any_of(data.Children(), [&](const Data& child) { return Completes(child, taskName); });
}

std::vector<Origin> ConversationWays::EndsBeforeCompleting(const PackedAsset& conversation,
                                                           const std::string& taskName) const {
    std::vector<Origin> ends;
    const Data* nodes = conversation.data.Find("nodes");
    const auto linkCompletes = [&](const Link& link) { return Completes(link.to->data, taskName); };
    if (!nodes || (!Completes(*nodes, taskName) && std::ranges::none_of(LinksOf(conversation), linkCompletes)))
        return ends;
    if (const auto end = WalkProgress(*nodes, {}, taskName, ends); end && !end->isDone && end->lost)
        ends.push_back(*end->lost);
    std::ranges::sort(ends, {}, [](const Origin& at) { return at.line; });
    const auto [first, last] = std::ranges::unique(ends, {}, [](const Origin& at) { return at.line; });
    ends.erase(first, last);
    return ends;
}

std::optional<ConversationWays::Progress> ConversationWays::WalkProgress(const Data& nodes, Progress progress,
                                                                         const std::string& taskName,
                                                                         std::vector<Origin>& ends) const {
    for (const Data& item : nodes.Items()) {
        for (std::size_t i = 0; item.IsMap() && i < item.Keys().size(); ++i) {
            const std::string& type = item.Keys()[i];
            const Data& node = item.Children()[i];
            if (type == "Finish") {
                if (!progress.isDone) ends.push_back(progress.lost.value_or(node.origin));
                return std::nullopt;
            }
            if (!node.IsMap()) continue;
            // The server's refusal and the no of a give choice leave the task open on purpose.
            if (type == "CompleteQuestTaskConversationNode") {
                progress.isDone |= Completes(item, taskName);
                continue;
            }
            if (type == "SubConversationTree" || type == "StartConversationNode") {
                const Data* field =
                    node.Find(type == "SubConversationTree" ? "_conversation" : "InConversationTreeGuid");
                const PackedAsset* inner = field && field->IsScalar() ? Named(field->Scalar()) : nullptr;
                progress.isDone |= inner && Completes(inner->data, taskName);
            }
            Branches branches = BranchesOf(type, node);
            if (type == "QuestGiveToNode") {
                if (!branches.ways.empty()) branches.ways.resize(1);
                branches.goesOnWithout = branches.ways.empty();
            }
            if (branches.ways.empty()) continue;
            std::vector<std::pair<const Data*, Progress>> afterwards;
            if (branches.goesOnWithout) afterwards.emplace_back(&node, progress);
            for (const Data* way : branches.ways) {
                if (const auto end = WalkProgress(*way, progress, taskName, ends)) afterwards.emplace_back(way, *end);
            }
            if (afterwards.empty()) return std::nullopt;
            const auto done = [](const auto& each) { return each.second.isDone; };
            const auto undone = std::ranges::find_if_not(afterwards, done);
            Progress merged{.isDone = undone == afterwards.end(), .lost = progress.lost};
            if (merged.isDone) {
                merged.lost.reset();
            } else if (std::ranges::any_of(afterwards, done) || undone->second.lost) {
                merged.lost = undone->second.lost.value_or(undone->first->origin);
            }
            progress = merged;
        }
    }
    return progress;
}

}  // namespace Pack

/*
 * Works out which ways lead through each conversation, how they end and what they play on the way.
 * The constructor fills the tables in an order that matters: assets by GUID, then links and steps,
 * then the outcomes, then the surely played sets, as each stage reads the ones before it.
 * OnwardFrom tells where the ways from a single step go, and the walks and repeated passes for
 * reach, outcomes, loops and task completion are built on it. Once constructed, the tables are
 * only read.
 */
#include "pack/game/ConversationWays.h"

#include <algorithm>

#include "engine/assets/BundleFormat.h"

namespace Pack {
namespace {

using namespace Engine;

/// What both sets hold; the first set where there is none yet.
void Meet(std::optional<std::set<const PackedAsset*>>& into, const std::set<const PackedAsset*>& with) {
    // No value means that no way has been seen yet, while an empty set is a way that played
    // nothing and keeps the result empty from then on. Meeting {A, B} with {B, C} leaves {B}.
    if (!into) {
        into = with;
        return;
    }
    std::erase_if(*into, [&](const PackedAsset* each) { return !with.contains(each); });
}

}  // namespace

// Keeps pointers to the context's assets, and through links and steps to the data inside them, so
// the assets must stay in place for as long as this object is used.
ConversationWays::ConversationWays(BakeContext& context) {
    for (const PackedAsset& asset : context.Assets()) {
        _byGuid[GuidOf(asset.name)] = &asset;
        if (asset.type == "ConversationTree") _conversations.push_back(&asset);
        const Data* id = asset.type == "QuestTaskBalancingAsset" ? asset.data.Find("_id") : nullptr;
        if (id && id->IsScalar()) _taskNames[static_cast<int>(id->AsInteger())] = asset.name;
    }
    std::ranges::sort(_conversations, {}, &PackedAsset::name);
    // Needs a loop of its own: FindLinks looks names up in _byGuid, and a conversation may name an
    // asset that comes after it.
    for (const PackedAsset* conversation : _conversations) {
        FindLinks(conversation->data, _links[conversation]);
        _steps.emplace(conversation, ConversationSteps(conversation->data.Find("nodes")));
    }
    // How each can end: a conversation can end only where one that it plays within itself can.
    for (bool grew = true; grew;) {
        // Outcomes start at 0, which means no known end, and bits are only ever added, so the
        // passes come to a halt. If A just plays B and is sorted before it, the first pass gives A
        // 0 and B kSucceeds, the second gives A kSucceeds, and the third finds no change. Two
        // conversations that do nothing but play each other stay at 0.
        grew = false;
        for (const PackedAsset* conversation : _conversations) {
            const unsigned outcomes = OutcomesOf(*conversation);
            grew |= outcomes != _outcomes[conversation];
            _outcomes[conversation] = outcomes;
        }
    }
    // The least sets that hold: each pass can only add, and a conversation can be added at most once to each.
    for (bool grew = true; grew;) {
        grew = false;
        for (const PackedAsset* conversation : _conversations) {
            const std::optional<Played> ended = WalkPlayed(*conversation);
            Played& surely = _surely[conversation];
            // The sets only grow from pass to pass, so comparing sizes is enough to notice a
            // change. A conversation without any way that ends or gets stuck yields no value and
            // keeps its empty set.
            if (ended && ended->size() > surely.size()) {
                surely = *ended;
                grew = true;
            }
        }
    }
}

const PackedAsset* ConversationWays::Named(const std::string& nameOrGuid) const {
    // The text is tried as a GUID first and as a name second, through the GUID that the name
    // gives. Case does not matter in either lookup.
    if (const auto byGuid = _byGuid.find(nameOrGuid); byGuid != _byGuid.end()) return byGuid->second;
    const auto byName = _byGuid.find(GuidOf(nameOrGuid));
    return byName == _byGuid.end() ? nullptr : byName->second;
}

std::string ConversationWays::TaskNamed(int taskId) const {
    const auto name = _taskNames.find(taskId);
    return name == _taskNames.end() ? std::string() : name->second;
}

const std::vector<ConversationWays::Link>& ConversationWays::LinksOf(const PackedAsset& conversation) const {
    // An asset that is no known conversation gets this shared empty list, which has to be static
    // because a reference to it is returned.
    static const std::vector<Link> none;
    const auto links = _links.find(&conversation);
    return links == _links.end() ? none : links->second;
}

const std::set<const PackedAsset*>& ConversationWays::SurelyPlayed(const PackedAsset& conversation) const {
    static const Played none;
    const auto surely = _surely.find(&conversation);
    return surely == _surely.end() ? none : surely->second;
}

// Searches the whole data tree rather than the steps, so links inside nested branches are found
// whether or not a way comes to them. A field that names no asset, or one of another type, adds no
// link.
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

const ConversationSteps& ConversationWays::StepsOf(const PackedAsset& conversation) const {
    static const ConversationSteps none(nullptr);
    const auto steps = _steps.find(&conversation);
    return steps == _steps.end() ? none : steps->second;
}

const PackedAsset* ConversationWays::Plays(const ConversationSteps::Step& step) const {
    // Covers just the two node types that play one fixed conversation. The choices of a quest
    // choice node are left to WalkPlayed, since which of them is played depends on the pick.
    const Data* field = !step.node->IsMap()                    ? nullptr
                        : step.type == "SubConversationTree"   ? step.node->Find("_conversation")
                        : step.type == "StartConversationNode" ? step.node->Find("InConversationTreeGuid")
                                                               : nullptr;
    const PackedAsset* to = field && field->IsScalar() ? Named(field->Scalar()) : nullptr;
    return to && to->type == "ConversationTree" ? to : nullptr;
}

/// A Finish ends the conversation as it says, and a close node ends every conversation. A nested conversation goes on
/// with output 0 when it succeeds and with output 1 when it fails, where a sub-conversation without one ends the
/// conversation with success, and a started one ends it with failure. An output that leads nowhere ends it with
/// success.
ConversationWays::Onward ConversationWays::OnwardFrom(const ConversationSteps::Step& step, unsigned& outcomes) const {
    // Outcomes are added to the bits that the caller passes in and are not reset, which lets
    // OutcomesOf gather one mask over many steps. Callers that want only the ways on pass a fresh
    // 0 and ignore it.
    Onward onward;
    const auto follow = [&](int output) {
        // An output that the step does not have counts as one that leads nowhere. A
        // StartConversationNode with the single output {5} whose inner conversation can fail has
        // no output 1, so that way ends here with kFails.
        const int to = output < std::ssize(step.outputs) ? step.outputs[output] : ConversationSteps::kEnd;
        if (to != ConversationSteps::kEnd) {
            onward.steps.push_back(to);
            return;
        }
        onward.ends = true;
        outcomes |= step.type == "StartConversationNode" && output > 0 ? kFails : kSucceeds;
    };
    if (step.type == "Finish") {
        // The result may stand directly as the node's value or in its success field. Without a
        // scalar in either place the Finish succeeds.
        const Data* success = step.node->IsMap() ? step.node->Find("success") : step.node;
        onward.ends = true;
        outcomes |= success && success->IsScalar() && !success->AsBool() ? kFails : kSucceeds;
        return onward;
    }
    if (step.type == "ConversationCloseNode") {
        onward.ends = true;
        outcomes |= kCloses;
        return onward;
    }
    if (const PackedAsset* inner = Plays(step)) {
        const auto found = _outcomes.find(inner);
        // While the constructor's passes still run, 0 can also mean that the inner conversation
        // has not been worked out yet; a later pass then opens the ways behind this step.
        const unsigned ends = found == _outcomes.end() ? 0 : found->second;
        if (ends & kSucceeds) follow(0);
        if (ends & kFails) follow(1);
        if (ends & kCloses) {
            onward.ends = true;
            outcomes |= kCloses;
        }
        // The way goes in and does not come out, so there is neither a next step nor an end to
        // report.
        onward.isStuck = ends == 0;
        return onward;
    }
    for (int output = 0; output < std::ssize(step.outputs); ++output) follow(output);
    // An empty outputs list gives the loop above nothing to follow; without this line the step
    // would seem to have no way on and no end.
    if (step.outputs.empty()) follow(0);
    return onward;
}

std::vector<bool> ConversationWays::ReachedFrom(const ConversationSteps& steps, int start) const {
    std::vector<bool> reached(steps.steps.size());
    std::vector<int> next;
    // Starting from kEnd reaches no step at all, as the conversation is over by then.
    if (start != ConversationSteps::kEnd) next.push_back(start);
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        // Stops at steps already seen, without which a GoTo that leads back would keep the walk
        // going for ever.
        if (reached[at]) continue;
        reached[at] = true;
        unsigned outcomes = 0;
        std::ranges::copy(OnwardFrom(steps.steps[at], outcomes).steps, std::back_inserter(next));
    }
    return reached;
}

std::vector<bool> ConversationWays::Reached(const PackedAsset& conversation) const {
    const ConversationSteps& steps = StepsOf(conversation);
    return ReachedFrom(steps, steps.steps.empty() ? ConversationSteps::kEnd : 0);
}

unsigned ConversationWays::OutcomesOf(const PackedAsset& conversation) const {
    const ConversationSteps& steps = StepsOf(conversation);
    // A conversation without steps ends at once. With 0 here instead, whatever plays it would be
    // taken as stuck.
    if (steps.steps.empty()) return kSucceeds;
    unsigned outcomes = 0;
    const std::vector<bool> reached = Reached(conversation);
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        // Called for the outcome bits alone. Steps that no way comes to are left out, so a Finish
        // behind a GoTo that nothing else leads to does not count.
        if (reached[i]) OnwardFrom(steps.steps[i], outcomes);
    }
    return outcomes;
}

const ConversationSteps::Step* ConversationWays::EndlessLoop(const PackedAsset& conversation) const {
    const ConversationSteps& steps = StepsOf(conversation);
    const std::vector<bool> reached = Reached(conversation);
    // A way into a conversation that never ends is that one's loop, not this one's.
    std::vector<bool> ends(steps.steps.size());
    // Spreads backwards from the ends: a step can end if it ends itself or if any step after it
    // can. With step 0 leading to step 1, a GoTo back to 0, neither is ever marked and the GoTo is
    // returned; a second output of step 0 that ends would mark both.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < steps.steps.size(); ++i) {
            if (ends[i]) continue;
            unsigned outcomes = 0;
            const Onward onward = OnwardFrom(steps.steps[i], outcomes);
            ends[i] =
                onward.ends || onward.isStuck || std::ranges::any_of(onward.steps, [&](int to) { return ends[to]; });
            grew |= ends[i];
        }
    }
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        // Outputs other than a GoTo's lead to later steps, so whatever repeats within the
        // conversation has a GoTo in it, and looking at that type alone misses no loop.
        if (reached[i] && !ends[i] && steps.steps[i].type == "GoTo") return &steps.steps[i];
    }
    return nullptr;
}

bool ConversationWays::OutputCompletes(const PackedAsset& conversation, const Data& node, int output,
                                       const std::string& taskName) const {
    const ConversationSteps& steps = StepsOf(conversation);
    // StepOf compares addresses, so the node must be the very one inside this conversation's data,
    // not an equal copy. The output must not be negative.
    const ConversationSteps::Step* step = steps.StepOf(node);
    if (!step || output >= std::ssize(step->outputs)) return false;
    const std::vector<bool> reached = ReachedFrom(steps, step->outputs[output]);
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const ConversationSteps::Step& each = steps.steps[i];
        if (!reached[i]) continue;
        if (IsCompletion(each, taskName)) return true;
        const PackedAsset* inner = Plays(each);
        // An inner conversation counts as soon as the completion stands anywhere in its data,
        // whichever way leads to it there.
        if (inner && Completes(inner->data, taskName)) return true;
    }
    return false;
}

// Carries the played sets forwards along the ways and keeps, where ways join, only what all of
// them played. A step is walked again whenever its set has shrunk, so the result does not depend
// on the order of the walk.
std::optional<ConversationWays::Played> ConversationWays::WalkPlayed(const PackedAsset& conversation) const {
    const ConversationSteps& steps = StepsOf(conversation);
    if (steps.steps.empty()) return Played();
    // What every way to each step has played; nothing yet where no way has come to it.
    std::vector<std::optional<Played>> before(steps.steps.size());
    std::optional<Played> ended;
    before[0] = Played();
    std::vector<int> next{0};
    const auto plays = [&](const PackedAsset* to, Played& into) {
        // Relies on the sets found so far, which are empty in the constructor's first pass; this
        // is why it repeats the walk until no set grows.
        into.insert(to);
        const Played& inner = SurelyPlayed(*to);
        into.insert(inner.begin(), inner.end());
    };
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        const ConversationSteps::Step& step = steps.steps[at];
        Played played = *before[at];
        if (const PackedAsset* inner = Plays(step)) plays(inner, played);
        if (const Data* choices =
                step.type == "QuestMultipleChoiceNode" && step.node->IsMap() ? step.node->Find("_choices") : nullptr;
            choices && !choices->Items().empty()) {
            std::optional<Played> chosen;
            // Just one choice gets played, so only what all choices share is sure. If one plays A,
            // another plays B, and both of those surely play C, then C alone is added. A choice
            // without a conversation adds nothing, which leaves the set as it was before the node.
            for (const Data& choice : choices->Items()) {
                Played way = played;
                const Data* field = choice.IsMap() ? choice.Find("Conversation") : nullptr;
                const PackedAsset* to = field && field->IsScalar() ? Named(field->Scalar()) : nullptr;
                if (to && to->type == "ConversationTree") plays(to, way);
                Meet(chosen, way);
            }
            played = *chosen;
        }
        unsigned outcomes = 0;
        const Onward onward = OnwardFrom(step, outcomes);
        // A way stuck in an inner conversation counts like an end, with what it had played up to
        // and including that one.
        if (onward.ends || onward.isStuck) Meet(ended, played);
        for (const int to : onward.steps) {
            // SIZE_MAX stands for a step not reached before, so that its first visit is queued
            // even with an empty set. Afterwards a set can only shrink, so a change always shows
            // in its size and the walk must come to an end.
            const std::size_t had = before[to] ? before[to]->size() : SIZE_MAX;
            Meet(before[to], played);
            if (before[to]->size() != had) next.push_back(to);
        }
    }
    return ended;
}

bool ConversationWays::IsCompletion(const ConversationSteps::Step& step, const std::string& taskName) const {
    const Data* task = step.type == "CompleteQuestTaskConversationNode" && step.node->IsMap()
                           ? step.node->Find("InQuestTask")
                           : nullptr;
    const PackedAsset* named = task && task->IsScalar() ? Named(task->Scalar()) : nullptr;
    return named && named->name == taskName;
}

// Searches the given data in full but does not follow links into other conversations. Callers that
// care about those look one link further themselves.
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
    // A conversation that completes the task neither itself nor through a direct link has nothing
    // to leave undone, so its ends are not reported.
    if (!nodes || (!Completes(*nodes, taskName) && std::ranges::none_of(LinksOf(conversation), linkCompletes)))
        return ends;
    const ConversationSteps& steps = StepsOf(conversation);
    const std::size_t count = steps.steps.size();
    // The server's refusal and the no of a give choice leave the task open on purpose, and a way that has completed
    // it is done.
    std::vector<bool> completes(count);
    std::vector<Onward> onward(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ConversationSteps::Step& step = steps.steps[i];
        const PackedAsset* inner = Plays(step);
        completes[i] = IsCompletion(step, taskName) || (inner && Completes(inner->data, taskName));
        unsigned outcomes = 0;
        onward[i] = OnwardFrom(step, outcomes);
        // Keeps the first way on and drops the others, so that none of the passes below follows
        // them.
        if (step.type == "QuestGiveToNode" && onward[i].steps.size() > 1) onward[i].steps.resize(1);
    }
    // Whether a way from each step can still complete the task, and whether one ends undone without a Finish.
    std::vector<bool> canComplete(count), endsQuietly(count);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < count; ++i) {
            const auto any = [&](const std::vector<bool>& of) {
                return std::ranges::any_of(onward[i].steps, [&](int to) { return of[to]; });
            };
            const bool can = completes[i] || any(canComplete);
            // A Finish is not quiet because the walk below reports it by itself; counting it here
            // would report the same end a second time, at the start of its branch.
            const bool quiet = !completes[i] && steps.steps[i].type != "Finish" && (onward[i].ends || any(endsQuietly));
            grew |= can != canComplete[i] || quiet != endsQuietly[i];
            canComplete[i] = can;
            endsQuietly[i] = quiet;
        }
    }
    std::vector<bool> undone(count);
    std::vector<int> next;
    if (count > 0) next.push_back(0);
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        if (undone[at]) continue;
        undone[at] = true;
        const ConversationSteps::Step& step = steps.steps[at];
        // What follows a completing step runs with the task done, so the walk does not go past it.
        if (completes[at]) continue;
        if (step.type == "Finish") {
            ends.push_back(step.at);
            continue;
        }
        // This step could still lead to the completion, but one of its outputs ends the
        // conversation instead. An If whose then completes the task, with no else and nothing
        // after it, is reported here.
        if (canComplete[at] && onward[at].ends) ends.push_back(step.at);
        for (const int to : onward[at].steps) {
            // Reports the first step of the branch that gave the completion up, not the last one
            // before the end. For an If with the completion in then and a plain node in else, that
            // is the plain node.
            if (canComplete[at] && !canComplete[to] && endsQuietly[to]) ends.push_back(steps.steps[to].at);
            next.push_back(to);
        }
    }
    // Several steps can lead to the same one and add it more than once. Sorting puts equal lines
    // side by side, as unique drops only neighbours.
    std::ranges::sort(ends, {}, [](const Origin& at) { return at.line; });
    const auto [first, last] = std::ranges::unique(ends, {}, [](const Origin& at) { return at.line; });
    ends.erase(first, last);
    return ends;
}

}  // namespace Pack

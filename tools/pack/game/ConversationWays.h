#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"
#include "pack/game/ConversationSteps.h"

namespace Pack {

/// The ways through the conversations as they are written: which conversations each plays within itself, and which
/// it plays on every way, where ways end, and where they end before a task is completed.
class ConversationWays {
public:
    /// A node that plays another conversation within this one: a sub-conversation, a started conversation or a fixed
    /// choice of a quest choice node.
    struct Link {
        const Engine::PackedAsset* to;
        /// The field that names it.
        const Engine::Data* at;
    };

    explicit ConversationWays(BakeContext& context);

    /// By GUID or name; null where no asset has it.
    const Engine::PackedAsset* Named(const std::string& nameOrGuid) const;
    /// The name of the presentation asset of a quest task; empty where none has that id.
    std::string TaskNamed(int taskId) const;
    /// Every conversation, by name.
    const std::vector<const Engine::PackedAsset*>& Conversations() const { return _conversations; }
    /// In the order written.
    const std::vector<Link>& LinksOf(const Engine::PackedAsset& conversation) const;
    /// The conversations that every way through this one plays, within it or within those.
    const std::set<const Engine::PackedAsset*>& SurelyPlayed(const Engine::PackedAsset& conversation) const;
    /// The conversation's steps, as the dialogue runner lays them out.
    const ConversationSteps& StepsOf(const Engine::PackedAsset& conversation) const;
    /// For each step, whether some way through the conversation comes to it.
    std::vector<bool> Reached(const Engine::PackedAsset& conversation) const;
    /// A GoTo that some way comes to, from which no way ever ends the conversation, so that it repeats for ever.
    const ConversationSteps::Step* EndlessLoop(const Engine::PackedAsset& conversation) const;
    /// Whether a way from this output of a node of the conversation comes to the completion of the task.
    bool OutputCompletes(const Engine::PackedAsset& conversation, const Engine::Data& node, int output,
                         const std::string& taskName) const;
    /// Where ways through the conversation end before completing the task, other than the no of its give choice and
    /// the server's refusal: at a Finish, or at the way that left the completion out.
    std::vector<Engine::Origin> EndsBeforeCompleting(const Engine::PackedAsset& conversation,
                                                     const std::string& taskName) const;

private:
    using Played = std::set<const Engine::PackedAsset*>;
    /// How a conversation can end: with success, with failure, or closed with all the others.
    enum Outcome : unsigned { kSucceeds = 1, kFails = 2, kCloses = 4 };
    /// Where the ways from a step go: to steps, to the conversation's ends, or into a conversation that never ends.
    struct Onward {
        std::vector<int> steps;
        bool ends = false;
        bool isStuck = false;
    };
    void FindLinks(const Engine::Data& data, std::vector<Link>& links) const;
    const Engine::PackedAsset* Plays(const ConversationSteps::Step& step) const;
    Onward OnwardFrom(const ConversationSteps::Step& step, unsigned& outcomes) const;
    std::vector<bool> ReachedFrom(const ConversationSteps& steps, int start) const;
    unsigned OutcomesOf(const Engine::PackedAsset& conversation) const;
    std::optional<Played> WalkPlayed(const Engine::PackedAsset& conversation) const;
    bool IsCompletion(const ConversationSteps::Step& step, const std::string& taskName) const;
    bool Completes(const Engine::Data& data, const std::string& taskName) const;

    std::map<std::string, const Engine::PackedAsset*, Engine::LessIgnoringCase> _byGuid;
    std::map<int, std::string> _taskNames;
    std::vector<const Engine::PackedAsset*> _conversations;
    std::map<const Engine::PackedAsset*, std::vector<Link>> _links;
    std::map<const Engine::PackedAsset*, Played> _surely;
    std::map<const Engine::PackedAsset*, ConversationSteps> _steps;
    std::map<const Engine::PackedAsset*, unsigned> _outcomes;
};

}  // namespace Pack

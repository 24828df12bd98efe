#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"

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
    /// Whether every way through a list of nodes finishes the conversation.
    bool EveryWayFinishes(const Engine::Data& nodes) const;
    /// Where ways through the conversation end before completing the task, other than the no of its give choice and
    /// the server's refusal: at a Finish, or at the way that left the completion out.
    std::vector<Engine::Origin> EndsBeforeCompleting(const Engine::PackedAsset& conversation,
                                                     const std::string& taskName) const;
    /// Whether the tree below `data` has a node of this type.
    static bool Mentions(const Engine::Data& data, const std::string& type);

private:
    using Played = std::set<const Engine::PackedAsset*>;
    struct Progress {
        bool isDone = false;
        /// Where a way that left the task undone parted from one that completed it.
        std::optional<Engine::Origin> lost;
    };

    void FindLinks(const Engine::Data& data, std::vector<Link>& links) const;
    std::optional<Played> WalkPlayed(const Engine::Data& nodes, Played played, std::optional<Played>& ended) const;
    std::optional<Progress> WalkProgress(const Engine::Data& nodes, Progress progress, const std::string& taskName,
                                         std::vector<Engine::Origin>& ends) const;
    bool Completes(const Engine::Data& data, const std::string& taskName) const;

    std::map<std::string, const Engine::PackedAsset*, Engine::LessIgnoringCase> _byGuid;
    std::map<int, std::string> _taskNames;
    std::vector<const Engine::PackedAsset*> _conversations;
    std::map<const Engine::PackedAsset*, std::vector<Link>> _links;
    std::map<const Engine::PackedAsset*, Played> _surely;
};

}  // namespace Pack

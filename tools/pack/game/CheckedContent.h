#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/api/BalancingDataContainer.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"

namespace Pack {

/// "file:line: message" where content wrote it, else the message.
std::string At(const Engine::Origin& origin, const std::string& message);
/// " (file:line)" where content wrote it.
std::string Written(const Engine::Origin& origin);

/// The content as the checks of what the player sees read it: each asset by its name, the tables, the chapters, quests,
/// tasks and characters, and the faults found, said all at once at the end.
class CheckedContent {
public:
    explicit CheckedContent(BakeContext& context);

protected:
    static Engine::Origin Or(const Engine::Origin& first, const Engine::Origin& second) {
        return first.file ? first : second;
    }

    void Fail(const Engine::Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }
    /// Throws the faults found, if any, as one `ContentError`.
    void SayFaults() const;

    std::string NameOf(const std::string& guidOrName) const;
    bool Exists(const std::string& name) const;
    const Engine::PackedAsset* Packed(const std::string& name) const;

    BakeContext& _context;
    std::map<std::string, std::string, Engine::LessIgnoringCase> _nameByGuid;
    Engine::Ref<VEK::Pelora::Balancing::BalancingDataContainer> _tables;
    std::vector<Engine::Ref<VEK::Pelora::Balancing::ChapterBalancingAsset>> _chapters;
    std::vector<Engine::Ref<VEK::Pelora::Balancing::QuestBalancingAsset>> _quests;
    std::vector<Engine::Ref<VEK::Pelora::Balancing::QuestTaskBalancingAsset>> _tasks;
    std::vector<Engine::Ref<VEK::Pelora::Balancing::CharacterBalancingAsset>> _characters;
    std::map<const VEK::Pelora::Balancing::QuestBalancingAsset*, std::string> _questNames;

private:
    std::vector<std::string> _faults;
};

}  // namespace Pack

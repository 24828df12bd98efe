#pragma once

#include "server/game/ServerRules.h"

namespace VEK::Pelora::LocalServer {

/// The rules file and the tables, read from packed content and checked. They are copies of the server's own and need
/// no runtime, so a client in the same process can come and go.
class PackedRules {
public:
    /// Throws `ContentError`.
    explicit PackedRules(const std::string& contentDirectory);

    const ServerRules& Rules() const { return *_rules; }

private:
    std::vector<Engine::Owned<Engine::Object>> _assets;
    Engine::Ref<ServerRules> _rules;
};

}  // namespace VEK::Pelora::LocalServer

#pragma once

#include "server/game/Player.h"

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace VEK::Pelora::LocalServer {

struct Rank {
    std::int64_t playerId = 0;
    std::string name;
    std::int64_t xp = 0;
};

/// The accounts, in one SQLite file. Every change is committed when its call returns; a failure throws.
class AccountStore {
public:
    explicit AccountStore(const std::string& file);

    struct NewAccount {
        std::int64_t playerId;
        /// Only its digest is stored.
        std::string token;
    };
    NewAccount Create(const Player& player);
    bool IsTokenOf(std::int64_t playerId, const std::string& token);

    Player Load(std::int64_t playerId);
    void Save(const Player& player);

    bool IsEmpty();
    /// Letter case is ignored.
    std::optional<std::int64_t> FindByName(const std::string& name);
    /// The players who have a name, most XP first.
    std::vector<Rank> Ranking();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace VEK::Pelora::LocalServer

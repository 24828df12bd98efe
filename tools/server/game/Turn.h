#pragma once

#include "server/game/Design.h"
#include "server/game/Player.h"

#include <vector>

namespace VEK::Pelora::LocalServer {

class AccountStore;

/// One command of one player: the state that it works on, the rules that all commands share, and what it has changed.
class Turn {
public:
    Turn(const Design& design, AccountStore& accounts, Player player, Seconds now)
        : design(design), accounts(accounts), player(std::move(player)), now(now) {}

    const Design& design;
    AccountStore& accounts;
    Player player;
    const Seconds now;

    std::set<int> changedItems;
    std::vector<int> newStickers;
    std::int64_t xpGain = 0;

    /// A moment as the wire counts it.
    int SecondsUntil(Seconds moment) const;
    std::int64_t Today() const;
    Seconds StartOfDay(std::int64_t day) const;

    std::int64_t Owned(int resourceId) const;
    /// What still fits on the stack.
    std::int64_t RoomFor(int resourceId) const;
    /// Never refuses: a reward may overfill a stack rather than be lost.
    void Grant(int resourceId, std::int64_t amount);
    void Grant(const std::vector<resourceAmountType>& rewards);
    void Spend(int resourceId, std::int64_t amount);
    void Spend(const resourceAmountType& cost) { Spend(cost.resourceId, cost.amount); }
    void Spend(const std::vector<resourceAmountType>& costs);

    void GrantSticker(int stickerId);
    void GrantXp(std::int64_t amount);
    /// The level that the player's XP have reached, but whose reward is still to be chosen; null when there is none.
    const playerLevelType* PendingLevel() const;

    /// Ok, or the status with which unmet requirements are refused.
    StatusCode Check(const requirementsType& requirements) const;
    bool Meets(const requirementsType& requirements) const { return Check(requirements) == StatusCode::Ok; }
    void Require(const requirementsType& requirements) const;
    /// Refuses an action in a scene that the player could not have entered.
    void RequireScene(int sceneId) const;
};

}  // namespace VEK::Pelora::LocalServer

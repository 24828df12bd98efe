/*
 * Holds the rules that commands share for time, items, stickers, XP and requirements. Changes go
 * to the turn's own copy of the player, and what was gained or spent is noted beside it in
 * `changedItems`, `newStickers` and `xpGain`. A rule that is not met throws a `Refusal`, which may
 * come after part of the changes were made, so a refused turn's player must be discarded.
 */
#include "server/game/Turn.h"

#include <algorithm>
#include <limits>

namespace VEK::Pelora::LocalServer {
namespace {

/// The developer commands take any 64-bit amount.
std::int64_t AddWithoutOverflow(std::int64_t total, std::int64_t amount) {
    // Adds no more than what is left below the maximum: for a total 3 short of it, an amount of 10
    // adds 3. With a total of zero or more, the subtraction itself cannot overflow.
    return total + std::min(amount, std::numeric_limits<std::int64_t>::max() - total);
}

}  // namespace

int Turn::SecondsUntil(Seconds moment) const {
    // A moment that has passed gives 0. The clamp comes before the cast, so a far one gives the
    // largest int instead of wrapping.
    return static_cast<int>(std::clamp<Seconds>(moment - now, 0, std::numeric_limits<int>::max()));
}

std::int64_t Turn::Today() const {
    // The first day is day 0. Division rounds towards zero, so with days of 100 seconds an age of
    // -30 would also give 0; its negative remainder makes it -1. An age of -100 has no remainder
    // and stays -1.
    const Seconds age = now - player.firstDayStart;
    // Rounded down, since the machine's clock can be set back to before the first day.
    return age / design.DayLength() - (age % design.DayLength() < 0 ? 1 : 0);
}

Seconds Turn::StartOfDay(std::int64_t day) const {
    return player.firstDayStart + day * design.DayLength();
}

std::int64_t Turn::Owned(int resourceId) const {
    const auto item = player.items.find(resourceId);
    return item == player.items.end() ? 0 : item->second;
}

std::int64_t Turn::RoomFor(int resourceId) const {
    // A reward can overfill a stack, so the difference may be negative: 120 owned on a stack of 99
    // leaves room for 0.
    return std::max<std::int64_t>(0, design.resources.Get(resourceId).stackSize - Owned(resourceId));
}

void Turn::Grant(int resourceId, std::int64_t amount) {
    player.items[design.resources.Get(resourceId).id] = AddWithoutOverflow(Owned(resourceId), amount);
    changedItems.insert(resourceId);
}

void Turn::Grant(const std::vector<resourceAmountType>& rewards) {
    for (const auto& reward : rewards) {
        Grant(reward.resourceId, reward.amount);
    }
}

void Turn::Spend(int resourceId, std::int64_t amount) {
    // Without this, a free cost would add an empty entry to the items and report it as changed.
    if (amount == 0) {
        return;
    }
    RefuseUnless(Owned(resourceId) >= amount, StatusCode::NotEnoughResources);
    player.items[resourceId] -= amount;
    changedItems.insert(resourceId);
}

void Turn::Spend(const std::vector<resourceAmountType>& costs) {
    // Costs are checked one by one as they are paid, so two costs of 5 for the same resource are
    // refused at the second when 8 are owned.
    for (const auto& cost : costs) {
        Spend(cost);
    }
}

void Turn::GrantSticker(int stickerId) {
    if (player.stickers.insert(design.stickers.Get(stickerId).id).second) {
        newStickers.push_back(stickerId);
    }
}

void Turn::GrantXp(std::int64_t amount) {
    player.xp = AddWithoutOverflow(player.xp, amount);
    xpGain += amount;
}

const playerLevelType* Turn::PendingLevel() const {
    // Looks one level ahead, so XP that reach several levels at once yield them one after another
    // as `player.level` rises.
    const playerLevelType* next = design.levels.Find(player.level + 1);
    return next && player.xp >= next->requiredXp ? next : nullptr;
}

StatusCode Turn::Check(const requirementsType& requirements) const {
    if (requirements.stickerIdSpecified && !player.stickers.contains(requirements.stickerId)) {
        return StatusCode::MissingSticker;
    }
    if (requirements.playerLevelSpecified && player.level < requirements.playerLevel) {
        return StatusCode::MissingLevel;
    }
    if (requirements.questIdSpecified && !player.finishedQuests.contains(requirements.questId)) {
        return StatusCode::NoPermission;
    }
    // A chapter counts as done when all of its quests are finished, so one without quests is met
    // at once.
    for (const questType& quest : design.quests) {
        if (requirements.chapterIdSpecified && quest.chapterId == requirements.chapterId &&
            !player.finishedQuests.contains(quest.id)) {
            return StatusCode::NoPermission;
        }
    }
    return StatusCode::Ok;
}

void Turn::Require(const requirementsType& requirements) const {
    const StatusCode status = Check(requirements);
    RefuseUnless(status == StatusCode::Ok, status);
}

void Turn::RequireScene(int sceneId) const {
    Require(design.scenes.Get(sceneId).requirements);
}

}  // namespace VEK::Pelora::LocalServer

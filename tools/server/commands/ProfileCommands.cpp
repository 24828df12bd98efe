/*
 * Answers what concerns the player as a person: the time of day, the name, the choice at a
 * level-up and the XP ranking. Names pass through AcceptName, for a mere check as well as for a
 * change. Levels take two commands, one that lists the choices and one that picks; both work out
 * the offer from the player's current state, and nothing about it is stored in between.
 */
#include "net/schema/cheat/AddPlayerXpCheat.pb.h"
#include "net/schema/game/CalendarInfo.pb.h"
#include "net/schema/game/ChangePlayerName.pb.h"
#include "net/schema/game/CheckPlayerName.pb.h"
#include "net/schema/game/PlayerInfo.pb.h"
#include "net/schema/game/PlayerLevelChoices.pb.h"
#include "net/schema/game/PlayerLevelUp.pb.h"
#include "net/schema/game/PlayerXpGainRanking.pb.h"
#include "server/commands/CommandTable.h"
#include "server/game/AccountStore.h"

#include <strings.h>

#include <algorithm>

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;
using namespace Protobuf::Cheat;

void CalendarInfo(Turn& turn, const CalendarInfoRequest&, CalendarInfoResponse& response) {
    const auto& daytimes = turn.design.daytimes;
    Protobuf::DayParam& today = *response.mutable_today();
    // The daytimes with ids 1 to 4 have to be morning, afternoon, evening and night in this order.
    today.set_morningduration(daytimes.Get(1).duration);
    today.set_afternoonduration(daytimes.Get(2).duration);
    today.set_eveningduration(daytimes.Get(3).duration);
    today.set_nightduration(daytimes.Get(4).duration);
    // Seconds since the start of the player's current day, not a time of the clock.
    today.set_timepassed(static_cast<int>(turn.now - turn.StartOfDay(turn.Today())));
}

/// The name without surrounding blanks, if the player may take it.
std::string AcceptName(const Turn& turn, std::string name) {
    // For a name of blanks only, the search gives npos, which as a count erases everything.
    name.erase(0, name.find_first_not_of(' '));
    // On a name that is now empty, npos + 1 wraps around to 0, and erasing from 0 is still valid.
    name.erase(name.find_last_not_of(' ') + 1);

    const ServerRules& rules = turn.design.rules;
    // Counts characters, not bytes: in UTF-8 the bytes that continue a character have the top bits
    // 10 and are skipped. "Zoé" has 4 bytes and a length of 3.
    const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    RefuseUnless(length >= rules.shortestName, StatusCode::NameTooShort);
    RefuseUnless(length <= rules.longestName, StatusCode::NameTooLong);

    // Names are put into rich text, where an angle bracket would open a tag.
    const auto isUnprintable = [](unsigned char byte) { return byte < ' ' || byte == '<' || byte == '>'; };
    // Compares whole names without regard to case: a blocked "Admin" also stops "aDMIN", but not
    // "Admin2".
    const auto isThisName = [&](const std::string& other) { return strcasecmp(other.c_str(), name.c_str()) == 0; };
    // The byte test takes unsigned char, because as signed values the bytes of non-ASCII letters
    // would be negative and fall below the blank.
    RefuseUnless(std::ranges::none_of(name, isUnprintable) && std::ranges::none_of(rules.blockedNames, isThisName),
                 StatusCode::NameBlocked);
    // A name nobody has falls back to the player's own id and passes, and so does the player's
    // present name. Only another player's id refuses.
    RefuseUnless(turn.accounts.FindByName(name).value_or(turn.player.id) == turn.player.id, StatusCode::NameInUse);
    return name;
}

void CheckPlayerName(Turn& turn, const CheckPlayerNameRequest& request, CheckPlayerNameResponse&) {
    // Only the refusal matters here. Nothing is reserved, so ChangePlayerName checks again.
    AcceptName(turn, request.name());
}

void ChangePlayerName(Turn& turn, const ChangePlayerNameRequest& request, ChangePlayerNameResponse& response) {
    turn.player.name = AcceptName(turn, request.name());
    // Sends back the name as stored, which may have lost blanks at its ends.
    response.set_name(turn.player.name);
}

void PlayerInfo(Turn& turn, const PlayerInfoRequest&, PlayerInfoResponse& response) {
    response.set_name(turn.player.name);
}

// Throws when no level is waiting, so callers can use the reference without a test.
const playerLevelType& RequirePendingLevel(const Turn& turn) {
    const playerLevelType* level = turn.PendingLevel();
    RefuseUnless(level != nullptr, StatusCode::InvalidAction);
    return *level;
}

// Picks the heaviest stickers the player can get at this level. No chance is involved, so
// PlayerLevelUp arrives at the list that PlayerLevelChoices sent as long as the player has not
// changed in between.
std::vector<int> StickersOffered(const Turn& turn, const playerLevelType& level) {
    std::multimap<int, int, std::greater<>> idsByWeight;
    for (const stickerType& sticker : turn.design.stickers) {
        // A weight of 0 or less keeps a sticker out of the offer altogether, whatever its growth.
        if (sticker.weight > 0 && sticker.recommendedLevel <= level.id && !turn.player.stickers.contains(sticker.id) &&
            turn.Meets(sticker.requirements)) {
            // With a weight of 10, a growth of 2 and a recommended level of 3, the sticker weighs
            // 14 at level 5. The map sorts from heavy to light, and equal weights keep the order
            // of the design.
            idsByWeight.emplace(sticker.weight + sticker.weightGrowthPerLevel * (level.id - sticker.recommendedLevel),
                                sticker.id);
        }
    }
    std::vector<int> offered;
    for (const auto& [weight, id] : idsByWeight) {
        if (std::ssize(offered) < turn.design.stickersShownAtLevelUp) {
            offered.push_back(id);
        }
    }
    return offered;
}

void PlayerLevelChoices(Turn& turn, const PlayerLevelChoicesRequest&, PlayerLevelChoicesResponse& response) {
    const playerLevelType& level = RequirePendingLevel(turn);
    for (const int stickerId : StickersOffered(turn, level)) {
        response.add_stickerid(stickerId);
    }
    for (const auto& choice : level.levelUpChoice) {
        Write(*response.add_resource(), choice.resourceId, choice.amount);
    }
}

void PlayerLevelUp(Turn& turn, const PlayerLevelUpRequest& request, PlayerLevelUpResponse&) {
    const playerLevelType& level = RequirePendingLevel(turn);
    // A sticker id of 0 means that the player picked a resource instead. If both are sent, the
    // sticker counts.
    if (request.stickerid() != 0) {
        // The offer is worked out anew, so a client cannot take a sticker that was not among the
        // choices.
        RefuseUnless(std::ranges::count(StickersOffered(turn, level), request.stickerid()) > 0,
                     StatusCode::InvalidStickerId);
        turn.GrantSticker(request.stickerid());
    } else {
        const auto choice =
            std::ranges::find(level.levelUpChoice, request.resourceid(), &resourceAmountType::resourceId);
        RefuseUnless(choice != level.levelUpChoice.end(), StatusCode::InvalidIds);
        turn.Grant(choice->resourceId, choice->amount);
    }
    // Comes after the choice has been granted, so a refused choice leaves the level pending. One
    // command raises the player to one pending level.
    turn.player.level = level.id;
}

void AddPlayerXpCheat(Turn& turn, const AddPlayerXpCheatRequest& request, AddPlayerXpCheatResponse&) {
    RefuseUnless(request.playerxp() >= 0, StatusCode::InvalidAmount);
    turn.GrantXp(request.playerxp());
}

void PlayerXpGainRanking(Turn& turn, const PlayerXpGainRankingRequest& request, PlayerXpGainRankingResponse& response) {
    const int pageSize = request.pagesize();
    // Also keeps the divisions below from dividing by zero.
    RefuseUnless(pageSize > 0, StatusCode::InvalidAmount);
    const std::vector<Rank> ranking = turn.accounts.Ranking();
    const int rowCount = static_cast<int>(ranking.size());
    // Pages count from 0: with a size of 10, 20 rows end at page 1 and 21 rows at page 2. An empty
    // ranking still has page 0.
    const int lastPage = std::max(0, rowCount - 1) / pageSize;

    // A ranked player id decides the page and the requested page is ignored: index 23 with a size
    // of 10 lies on page 2. Otherwise the requested page is clamped to those that exist.
    const auto wanted = std::ranges::find(ranking, request.playerid(), &Rank::playerId);
    const int page = wanted != ranking.end() ? static_cast<int>(wanted - ranking.begin()) / pageSize
                                             : std::clamp(request.pageid(), 0, lastPage);
    response.set_pagesize(pageSize);
    response.set_pageid(page);
    response.set_maxpageid(lastPage);
    // The last page may be shorter. Ranks run through the whole ranking, so page 2 with a size of
    // 10 starts at rank 21.
    for (int row = page * pageSize; row < rowCount && response.entry_size() < pageSize; ++row) {
        Protobuf::PlayerXpRankParam& entry = *response.add_entry();
        entry.set_rank(row + 1);
        entry.set_xp(ranking[row].xp);
        entry.set_playerid(ranking[row].playerId);
        entry.set_name(ranking[row].name);
    }
}

}  // namespace

void AddProfileCommands(CommandTable& table) {
    table.Add(CommandCode::CalendarInfo, CalendarInfo);
    table.Add(CommandCode::CheckPlayerName, CheckPlayerName);
    table.Add(CommandCode::ChangePlayerName, ChangePlayerName);
    table.Add(CommandCode::PlayerInfo, PlayerInfo);
    table.Add(CommandCode::PlayerLevelChoices, PlayerLevelChoices);
    table.Add(CommandCode::PlayerLevelUp, PlayerLevelUp);
    table.Add(CommandCode::AddPlayerXpCheat, AddPlayerXpCheat);
    table.Add(CommandCode::PlayerXpGainRanking, PlayerXpGainRanking);
}

}  // namespace VEK::Pelora::LocalServer

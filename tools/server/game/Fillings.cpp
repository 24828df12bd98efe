/*
 * Works out what lies on a gather group's spots through a game day, with nothing stored.
 * `FillingStarts` cuts the day into intervals, `FillingsOfDay` seeds a generator for each one that
 * is neither over nor hidden, `Draw` picks the spots and their items, and what the player has
 * taken is then removed.
 */
#include "server/game/Fillings.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace VEK::Pelora::LocalServer {
namespace {

// Group 3 has spots 301, 302 and so on, so ids stay apart between groups as long as none has more
// than 100 spots.
constexpr int kSpotIdsPerGroup = 100;

std::map<int, gatherItemType> Draw(const gatherGroupType& group, std::mt19937& random) {
    std::vector<int> spotIds(group.availableSpots);
    std::iota(spotIds.begin(), spotIds.end(), group.id * kSpotIdsPerGroup + 1);
    // The shuffle, the count and the items use one generator in turn, so another order of these
    // steps would change what a filling holds.
    std::ranges::shuffle(spotIds, random);
    const int drawn = std::uniform_int_distribution(group.iDailyRespawnMin, group.iDailyRespawnMax)(random);
    spotIds.resize(std::min(drawn, MostFilledSpots(group)));

    std::vector<int> weights;
    for (const auto& item : group.gatherItem) {
        weights.push_back(item.weight);
    }
    std::discrete_distribution<std::size_t> pickItem(weights.begin(), weights.end());
    std::map<int, gatherItemType> spots;
    for (const int spotId : spotIds) {
        spots[spotId] = group.gatherItem.at(pickItem(random));
    }
    return spots;
}

}  // namespace

/// `hideOnDaytimeIds` lists ids, separated by commas.
bool IsHiddenAt(const Design& design, const gatherGroupType& group, Seconds timeOfDay) {
    // The commas around both sides keep daytime 1 from matching in "11,12".
    std::string hidden = "," + group.hideOnDaytimeIds + ",";
    std::erase(hidden, ' ');
    return hidden.find("," + std::to_string(design.DaytimeAt(timeOfDay).id) + ",") != std::string::npos;
}

int MostFilledSpots(const gatherGroupType& group) {
    return std::min({group.iDailyRespawnMax, group.availableSpots,
                     group.maxFilledSpotsSpecified ? group.maxFilledSpots : group.iDailyRespawnMax});
}

std::vector<Seconds> FillingStarts(const Design& design, const gatherGroupType& group) {
    const Seconds dayLength = design.DayLength();
    const Seconds interval = group.spawnResetTime > 0 ? group.spawnResetTime : dayLength;
    std::vector<Seconds> starts;
    // With a day of 100 and an interval of 40 the starts are 0, 40 and 80, and the last filling is
    // cut short at the day's end.
    for (Seconds start = 0; start < dayLength; start += interval) starts.push_back(start);
    return starts;
}

std::vector<Filling> FillingsOfDay(const Turn& turn, const gatherGroupType& group, std::int64_t day) {
    const Seconds dayStart = turn.StartOfDay(day);
    const Seconds dayEnd = turn.StartOfDay(day + 1);
    const std::vector<Seconds> starts = FillingStarts(turn.design, group);

    std::vector<Filling> fillings;
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const Seconds start = dayStart + starts[index];
        const Seconds end = index + 1 < starts.size() ? dayStart + starts[index + 1] : dayEnd;
        if (end <= turn.now || IsHiddenAt(turn.design, group, starts[index])) {
            continue;
        }
        std::seed_seq seed{turn.player.id, std::int64_t{group.id}, start - turn.player.firstDayStart};
        std::mt19937 random(seed);
        Filling filling{start, end, Draw(group, random)};
        // Removed after the draw, so that the other spots keep their items. A spot that was
        // emptied in an earlier filling has another start and stays.
        for (const auto& [spotId, emptiedFilling] : turn.player.emptiedSpots) {
            if (emptiedFilling == start) {
                filling.spots.erase(spotId);
            }
        }
        fillings.push_back(std::move(filling));
    }
    return fillings;
}

}  // namespace VEK::Pelora::LocalServer

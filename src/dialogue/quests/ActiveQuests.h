#pragma once

#include <algorithm>
#include <optional>
#include <vector>
#include "net/schema/SubMessages.pb.h"

namespace VEK::Pelora {

/// The current task of each open quest. A new quest takes the place of the one that ended last, so that it appears
/// where its predecessor stood in every list.
class ActiveQuests {
public:
    struct Entry {
        int questId;
        Protobuf::QuestTaskParam task;
    };

    std::vector<Entry> InOrder() const {
        std::vector<Entry> entries;
        for (const auto& place : _places) {
            if (place) entries.push_back(*place);
        }
        return entries;
    }

    std::optional<Protobuf::QuestTaskParam> TaskOf(int questId) const {
        const std::size_t place = PlaceOf(questId);
        return place < _places.size() ? std::optional(_places[place]->task) : std::nullopt;
    }

    void Set(int questId, const Protobuf::QuestTaskParam& task) {
        std::size_t place = PlaceOf(questId);
        if (place == _places.size() && !_vacated.empty()) {
            place = _vacated.back();
            _vacated.pop_back();
        }
        if (place == _places.size()) _places.emplace_back();
        _places[place] = Entry{questId, task};
    }

    void Remove(int questId) {
        if (const std::size_t place = PlaceOf(questId); place < _places.size()) {
            _places[place].reset();
            _vacated.push_back(place);
        }
    }

private:
    /// Past the last place when the quest is not open.
    std::size_t PlaceOf(int questId) const {
        return std::ranges::find_if(_places, [&](const auto& place) { return place && place->questId == questId; }) -
               _places.begin();
    }

    std::vector<std::optional<Entry>> _places;
    std::vector<std::size_t> _vacated;
};

}  // namespace VEK::Pelora

#include "engine/core/ContentFaults.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

/// The file and line in front of a fault's text: "file:line: what"; a fault without a line comes before the lines of
/// its file, and one without a place sorts by its first words.
std::pair<std::string_view, int> PlaceOf(std::string_view fault) {
    const std::string_view place = fault.substr(0, fault.find(": "));
    const std::size_t colon = place.rfind(':');
    const std::optional<int> line = colon == std::string_view::npos ? std::nullopt : ParseInt(place.substr(colon + 1));
    return line ? std::pair(place.substr(0, colon), *line) : std::pair(place, 0);
}

}  // namespace

void ContentFaults::Add(const ContentError& error) {
    for (const std::string& faults : error.Faults()) {
        // One that says several, each on a line of its own, without listing them.
        for (std::string& fault : Split(faults, '\n')) {
            if (std::ranges::count(_faults, fault) == 0) _faults.push_back(std::move(fault));
        }
    }
}

void ContentFaults::ThrowIfAny() const {
    if (_faults.empty()) return;
    std::vector<std::string> sorted = _faults;
    std::ranges::stable_sort(sorted, {}, [](const std::string& fault) { return PlaceOf(fault); });
    std::vector<std::string> shown(sorted.begin(), sorted.begin() + std::min(sorted.size(), kShown));
    if (sorted.size() > kShown) shown.push_back(fmt::format("and {} more faults", sorted.size() - kShown));
    throw ContentError(Join(shown, "\n"), std::move(sorted));
}

}  // namespace Engine

/*
 * Gathers warnings as tuples of file, line and message, dropping exact repeats as they arrive, and
 * sorts a copy when the lines are asked for.
 */
#include "engine/core/ContentWarnings.h"

#include <algorithm>

namespace Engine {

void ContentWarnings::Add(const Origin& at, const std::string& message) {
    auto warning = std::tuple(at.file ? *at.file : std::string(), at.line, message);
    if (std::ranges::find(_warnings, warning) == _warnings.end()) _warnings.push_back(std::move(warning));
}

std::vector<std::string> ContentWarnings::Lines() const {
    auto sorted = _warnings;
    // Stable and keyed on file and line alone, so several warnings on one line keep the order in
    // which they were added.
    std::ranges::stable_sort(sorted, {},
                             [](const auto& warning) { return std::pair(std::get<0>(warning), std::get<1>(warning)); });
    std::vector<std::string> lines;
    for (const auto& [file, line, message] : sorted) {
        const std::string place = file.empty() ? "" : line > 0 ? file + ":" + std::to_string(line) + ": " : file + ": ";
        lines.push_back(place + "warning: " + message);
    }
    return lines;
}

}  // namespace Engine

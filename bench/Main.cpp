/*
 * Runs the groups of measurements named on the command line, or all of them when none is named.
 * Each figure is printed as a table row and collected into one JSON file.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "bench/Figures.h"
#include "engine/core/Files.h"
#include "engine/system/Json.h"
#include "support/Folders.h"

namespace {

struct Group {
    std::string_view name;
    Bench::Figures (*measure)();
};

// The groups run in this order, whatever the order of the arguments, and one that is named twice
// still runs once.
constexpr std::array kGroups{Group{"start", Bench::MeasureStart},   Group{"logic", Bench::MeasureLogic},
                             Group{"frame", Bench::MeasureFrame},   Group{"growth", Bench::MeasureGrowth},
                             Group{"fields", Bench::MeasureFields}, Group{"engine", Bench::MeasureEngine}};

void Print(const Bench::Figure& figure) {
    // A figure without a limit leaves that column blank and cannot be missed. One that equals its
    // limit still passes, as only a greater value prints MISSED.
    fmt::print("{:<18} {:>10.4g} {:>8} {:<6}  {}\n", figure.key, figure.value,
               figure.limit ? fmt::format("{}", *figure.limit) : "",
               figure.limit && figure.value > *figure.limit ? "MISSED" : "", figure.what);
    // Shows the rows of a finished group while the next one is still measuring, even when the
    // output goes to a pipe.
    std::fflush(stdout);
}

}  // namespace

/// A missed limit is reported and is no failure; a measurement that cannot be taken is one.
int main(int argc, char** argv) {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    try {
        // Every name is checked before anything is measured, so a misspelt one ends the run at
        // once.
        for (const std::string_view name : wanted) {
            if (std::ranges::count(kGroups, name, &Group::name) == 0)
                throw std::runtime_error(fmt::format("there is no group '{}'", name));
        }
        Engine::Json json = Engine::Json::Object();
        fmt::print("{:<18} {:>10} {:>8}\n", "key", "measured", "at most");
        for (const Group& group : kGroups) {
            if (!wanted.empty() && std::ranges::count(wanted, group.name) == 0) continue;
            for (const Bench::Figure& figure : group.measure()) {
                Print(figure);
                json.Set(figure.key, figure.value);
            }
        }
        // Reached only when every chosen group has finished, as an exception skips it. The text
        // holds just the groups of this run.
        Engine::WriteFileAtomically(Testing::BuildFolder() + "/../bench.json", json.ToText() + "\n");
        // The fixtures count an error that the client logged as a failure.
        return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pelora-bench: {}\n", error.what());
        return 1;
    }
}

#include "farming/api/MinigameProperties.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <span>

#include "farming/minigame/MinigameUi.h"

namespace VEK::Pelora {
namespace {

/// Where the pendulum hits a bar: its range widened by the padding on both sides, within the swing.
Vector2 HitRange(const MinigameBarProperties& bar, float padding) {
    return {bar.Range.x - padding, bar.Range.y + padding};
}

/// Whether some of the bar's hit range, within the swing, lies under none of the bars after it, which are hit first.
bool CanBeHit(std::span<const MinigameBarProperties> bars, std::size_t index, float padding) {
    const Vector2 own = HitRange(bars[index], padding);
    std::vector<Vector2> free{{std::max(own.x, 0.0f), std::min(own.y, 1.0f)}};
    for (const MinigameBarProperties& later : bars.subspan(index + 1)) {
        const Vector2 covered = HitRange(later, padding);
        std::vector<Vector2> left;
        for (const Vector2& part : free) {
            if (part.x < covered.x) left.emplace_back(part.x, std::min(part.y, covered.x));
            if (part.y > covered.y) left.emplace_back(std::max(part.x, covered.y), part.y);
        }
        free = std::move(left);
    }
    return std::ranges::any_of(free, [](Vector2 part) { return part.x < part.y; });
}

}  // namespace

void MinigameProperties::CheckCanBeWon(ContentCheck& check) const {
    // At the bar meant to win, where the author would look.
    const auto meant =
        std::ranges::find(Bars | std::views::reverse, MinigameMoveResult::Success, &MinigameBarProperties::Result);
    const Origin at = meant != Bars.rend() && OriginOf(*meant).file ? OriginOf(*meant) : OriginOf(Bars);
    const auto fail = [&](const std::string& fault) {
        if (!at.file) check.Fail(fault);
        at.Fail(fault);
    };
    // Which view shows the game is chosen by the minigame service's template, which a check of this asset does not
    // see; so the bars are counted with the view's default padding.
    const float padding = MinigameUi::kDefaultBarHitPadding;
    float progress = 0;
    bool canHitForEver = false;
    bool anyAddsProgress = false;
    for (std::size_t index = 0; index < Bars.size(); ++index) {
        const MinigameBarProperties& bar = Bars[index];
        if (bar.ProgressValue <= 0 || !CanBeHit(Bars, index, padding)) continue;
        anyAddsProgress = true;
        // A hit loses at once when its chance is 1 or more; the last chance is that of every later hit.
        const std::vector<float>& risks = bar.FailProbability;
        const auto sureLoss = std::ranges::find_if(risks, [](float risk) { return risk >= 1; });
        if (sureLoss == risks.end()) {
            canHitForEver = true;
            continue;
        }
        for (auto hit = risks.begin(); hit != sureLoss; ++hit) progress += bar.ProgressValue;
    }
    if (!anyAddsProgress) {
        fail(fmt::format(
            "no bar adds progress where the pendulum can hit it, so the game cannot be won; give a bar a "
            "ProgressValue above 0, with a Range within 0 to 1 that no later bar covers (of two bars under the "
            "pendulum, the later one counts, and a tap hits a bar up to {} beyond either end)",
            padding));
    }
    if (!canHitForEver && progress < 1) {
        fail(
            fmt::format("the hits that add progress before a FailProbability of 1 loses the game add up to only {}, "
                        "so it cannot be won; raise a ProgressValue, or keep a FailProbability below 1",
                        progress));
    }
}

}  // namespace VEK::Pelora

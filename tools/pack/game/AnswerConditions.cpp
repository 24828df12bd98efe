#include "pack/game/AnswerConditions.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora::LocalServer;

/// A quest that must be open, and the task that must be its current one, or 0 for any.
using Need = std::pair<int, int>;

/// What a condition asks for in every case where it holds: its quest and task conditions, and those of an AllOf.
void FindNeeds(const Data& condition, const Design& design, std::vector<Need>& needs) {
    if (!condition.IsMap() || condition.Keys().size() != 1) return;
    const std::string& type = condition.Keys().front();
    const Data& value = condition.Children().front();
    const auto named = [&](const char* field) {
        const Data* id = value.IsMap() ? value.Find(field) : nullptr;
        return id && id->IsScalar() && !id->Scalar().starts_with('$') ? static_cast<int>(id->AsInteger()) : 0;
    };
    if (type == "IsQuestActiveNode") {
        if (const int quest = named("InQuestId")) needs.emplace_back(quest, 0);
    } else if (type == "IsQuestTaskActiveNode") {
        const int task = named("InQuestTaskId");
        if (const auto* row = task ? design.tasks.Find(task) : nullptr) needs.emplace_back(row->questId, task);
    } else if (type == "AllOf") {
        const Data* list = value.IsMap() && value.Find("conditions") ? value.Find("conditions") : &value;
        for (const Data& each : list->Items()) FindNeeds(each, design, needs);
    }
}

/// A quest opens only once those before it are finished, and has one current task.
bool Excludes(const Need& first, const Need& second, const Design& design) {
    if (first.first == second.first) return first.second && second.second && first.second != second.second;
    const auto* one = design.quests.Find(first.first);
    const auto* other = design.quests.Find(second.first);
    return one && other &&
           (design.QuestsBefore(*one).contains(other->id) || design.QuestsBefore(*other).contains(one->id));
}

}  // namespace

bool NeverHoldTogether(const Data* first, const Data* second, const Design& design) {
    if (!first || !second) return false;
    std::vector<Need> firstNeeds, secondNeeds;
    FindNeeds(*first, design, firstNeeds);
    FindNeeds(*second, design, secondNeeds);
    return std::ranges::any_of(firstNeeds, [&](const Need& one) {
        return std::ranges::any_of(secondNeeds, [&](const Need& other) { return Excludes(one, other, design); });
    });
}

int MostShownTogether(const std::vector<const Data*>& conditions, const Design* design) {
    const int count = static_cast<int>(conditions.size());
    // Each set of answers is tried, which is few for the answers of one choice.
    if (!design || count > 12) return count;
    int most = 0;
    for (unsigned set = 0; set < (1u << count); ++set) {
        const int size = std::popcount(set);
        if (size <= most) continue;
        bool isShown = true;
        for (int i = 0; i < count && isShown; ++i) {
            for (int j = i + 1; j < count && isShown; ++j) {
                if ((set >> i & 1) && (set >> j & 1) && NeverHoldTogether(conditions[i], conditions[j], *design))
                    isShown = false;
            }
        }
        if (isShown) most = size;
    }
    return most;
}

}  // namespace Pack

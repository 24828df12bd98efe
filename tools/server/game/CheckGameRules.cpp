/*
 * Refuses content that play cannot get through: quests that wait for themselves or for a sticker
 * nothing gives, amounts larger than one stack, and goods that sell for more than they cost. The
 * quest check works in two stages: QuestReach first finds what can be finished, then the quests
 * left over are turned into a graph of waits, which CircleFrom searches for loops. The other
 * checks compare numbers record by record. The checks share no state, and each stops at its first
 * error, since Fail throws.
 */
#include "server/game/CheckGameRules.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/Strings.h"

namespace VEK::Pelora::LocalServer {
namespace {

/// The first of the places that content wrote.
template <class... Places>
Engine::Origin PlaceOf(const Places&... places) {
    // The fold runs from left to right and keeps the first origin that has a file, so callers pass
    // the narrowest place first. The parameters are references, so OriginOf is given the content's
    // own field and not a copy made here.
    Engine::Origin at;
    ((at = at.file ? at : Engine::OriginOf(places)), ...);
    return at;
}

Engine::Origin Or(const Engine::Origin& first, const Engine::Origin& second) {
    return first.file ? first : second;
}

std::string Named(const resourceType& resource) {
    return fmt::format("{} {} ({})", Engine::TypeNameOf<resourceType>(), resource.id, resource.name);
}

std::string NamedOrId(const Design& design, int resourceId) {
    const resourceType* resource = design.resources.Find(resourceId);
    return resource ? Named(*resource) : fmt::format("{} {}", Engine::TypeNameOf<resourceType>(), resourceId);
}

/// One way in which a quest that can never be finished waits: for another quest, or for a sticker that nothing gives
/// (`questId` 0).
struct Wait {
    int questId = 0;
    // A phrase, not a full sentence: CheckQuestsCanBeFinished joins several of these with commas,
    // or puts one after a colon.
    std::string how;
    Engine::Origin at;
};

/// Which quests play can finish, found by finishing all that can be, over and over, with all that this gives.
class QuestReach {
public:
    // Runs to a fixed point. If quest 1 needs sticker 7 and quest 2 gives it, the first pass skips
    // quest 1 and finishes quest 2, the second finishes quest 1, and the third finds nothing new
    // and ends the loop. The sets only grow and the content is finite, so the loop must end. The
    // result does not depend on the order of the quests.
    explicit QuestReach(const Design& design) : _design(design) {
        _stickers.insert(design.rules.startingStickerIds.begin(), design.rules.startingStickerIds.end());
        for (bool grew = true; grew;) {
            grew = false;
            for (const stickerType& sticker : design.stickers) {
                // A sticker that is already held gives false from insert, so it does not start
                // another pass.
                if (IsOfferedAtLevelUps(sticker) && Meets(sticker.requirements))
                    grew |= _stickers.insert(sticker.id).second;
            }
            for (const questType& quest : design.quests) {
                // Skipping finished quests is also what ends the loop: without it, grew would be
                // set again in each pass.
                if (_finished.contains(quest.id) || !CanFinish(quest)) continue;
                _finished.insert(quest.id);
                for (const auto& sticker : quest.stickerReward) _stickers.insert(sticker.stickerId);
                grew = true;
            }
        }
    }

    bool CanBeFinished(int questId) const { return _finished.contains(questId); }

    /// What keeps a quest that can never be finished from it.
    std::vector<Wait> WaitsOf(const questType& quest) const {
        // Looks at the same conditions as CanFinish, but records the unmet ones instead of
        // stopping at a yes or no. A condition added to one of the two must be added to the other,
        // or a quest could be stuck with no reason to show. It reads the finished sets, so its
        // answers hold for the end state of the constructor.
        std::vector<Wait> waits;
        const std::string self = fmt::format("quest {}", quest.id);
        const Engine::Origin at = Engine::OriginOf(quest);
        AddWaits(quest.requirements, self + " needs", at, nullptr, waits);
        if (const chapterType* chapter = _design.chapters.Find(quest.chapterId)) {
            AddWaits(chapter->requirements, fmt::format("{} is of chapter {}, which needs", self, chapter->id),
                     Engine::OriginOf(*chapter), nullptr, waits);
        }
        ForEachTask(quest, [&](const questTaskType& task) {
            for (const auto& needed : task.taskFulfillQuests) {
                if (_finished.contains(needed.questId)) continue;
                // The place is the quest id inside the task if known, then the entry around it,
                // then the task.
                waits.push_back({needed.questId,
                                 fmt::format("{} has task {}, which needs quest {}", self, task.id, needed.questId),
                                 Or(PlaceOf(needed.questId, needed), Engine::OriginOf(task))});
            }
        });
        return waits;
    }

private:
    /// A quest's tasks in the order in which it reaches them.
    void ForEachTask(const questType& quest, const auto& step) const {
        // Guards against a chain of tasks that leads back into itself: with 3 followed by 5 and 5
        // by 3, the walk visits 3 and 5 once and stops. A next task that is not found ends the
        // chain too.
        std::set<int> seen;
        for (const questTaskType* task = _design.FirstTaskOf(quest); task && seen.insert(task->id).second;
             task = _design.tasks.Find(task->nextTaskId)) {
            step(*task);
        }
    }

    // Combines the quest's own requirements, those of its chapter and the quests that its tasks
    // wait for. A chapter that is not found adds no condition. During construction, false means
    // only "not yet": the quest is tried again in the next pass.
    bool CanFinish(const questType& quest) const {
        const chapterType* chapter = _design.chapters.Find(quest.chapterId);
        bool tasksCanFinish = true;
        ForEachTask(quest, [&](const questTaskType& task) {
            for (const auto& needed : task.taskFulfillQuests) tasksCanFinish &= _finished.contains(needed.questId);
        });
        return Meets(quest.requirements) && (!chapter || Meets(chapter->requirements)) && tasksCanFinish;
    }

    /// Levels can always be reached, since fields can be harvested again and again.
    bool Meets(const requirementsType& requirements) const {
        // An unspecified part asks for nothing, so requirements with no part set are met.
        if (requirements.questIdSpecified && !_finished.contains(requirements.questId)) return false;
        if (requirements.stickerIdSpecified && !_stickers.contains(requirements.stickerId)) return false;
        // A chapter counts as finished when each of its quests is, so one without quests passes at
        // once. A quest that needs its own chapter finished can never meet this, as it is itself
        // one of the unfinished quests.
        return !requirements.chapterIdSpecified || std::ranges::all_of(_design.quests, [&](const questType& quest) {
            return quest.chapterId != requirements.chapterId || _finished.contains(quest.id);
        });
    }

    /// A level-up offers the stickers with a weight whose recommended level it reaches.
    bool IsOfferedAtLevelUps(const stickerType& sticker) const {
        // Some level from 2 upwards must reach the recommended level. If the levels stop at 4, a
        // sticker recommended for level 5 is not offered, and one recommended for level 1 still
        // needs a level 2 to exist.
        return sticker.weight > 0 && std::ranges::any_of(_design.levels, [&](const playerLevelType& level) {
                   return level.id >= 2 && level.id >= sticker.recommendedLevel;
               });
    }

    /// `lead` says who needs the requirements; `outer` is where a quest named the sticker whose requirements these are.
    void AddWaits(const requirementsType& requirements, const std::string& lead, const Engine::Origin& record,
                  const Engine::Origin* outer, std::vector<Wait>& waits) const {
        // Inside a sticker's requirements, errors point at the place that named the sticker,
        // because that is the line of the quest or chapter being checked. Otherwise the field
        // comes first, then the requirements, then the record.
        const auto at = [&](const int& field) { return outer ? *outer : Or(PlaceOf(field, requirements), record); };
        if (requirements.questIdSpecified && !_finished.contains(requirements.questId)) {
            waits.push_back({requirements.questId, fmt::format("{} quest {}", lead, requirements.questId),
                             at(requirements.questId)});
        }
        // One wait for each unfinished quest of the chapter, since any of them may be the one that
        // closes a circle.
        if (requirements.chapterIdSpecified) {
            for (const questType& quest : _design.quests) {
                if (quest.chapterId != requirements.chapterId || _finished.contains(quest.id)) continue;
                waits.push_back(
                    {quest.id,
                     fmt::format("{} chapter {} finished, with its quest {}", lead, quest.chapterId, quest.id),
                     at(requirements.chapterId)});
            }
        }
        // The sticker is the last part to look at, so returning here skips nothing else.
        if (!requirements.stickerIdSpecified || _stickers.contains(requirements.stickerId)) return;
        const int stickerId = requirements.stickerId;
        const Engine::Origin stickerAt = at(requirements.stickerId);
        bool isGiven = false;
        // The quests found here are unfinished: the constructor adds the rewards of each quest it
        // finishes, and this sticker is not among those gained.
        for (const questType& quest : _design.quests) {
            if (std::ranges::count(quest.stickerReward, stickerId, &stickerIdType::stickerId) == 0) continue;
            waits.push_back(
                {quest.id, fmt::format("{} sticker {}, which quest {} gives", lead, stickerId, quest.id), stickerAt});
            isGiven = true;
        }
        const stickerType* sticker = _design.stickers.Find(stickerId);
        if (sticker && IsOfferedAtLevelUps(*sticker)) {
            // Set even when the sticker's requirements are not followed, so that a sticker offered
            // at level-ups is not reported as one that nothing gives.
            isGiven = true;
            // One sticker deep: a sticker that waits for another is followed no further.
            if (!outer) {
                // Passing stickerAt makes outer non-null in the inner call, which both moves the
                // places of its waits and stops the recursion after one step. The pointer is to a
                // local that outlives that call.
                AddWaits(sticker->requirements, fmt::format("{} sticker {}, which needs", lead, stickerId), record,
                         &stickerAt, waits);
            }
        }
        if (!isGiven) {
            waits.push_back({0,
                             fmt::format("{} sticker {}, which no quest gives, no level-up offers and no player "
                                         "starts with",
                                         lead, stickerId),
                             stickerAt});
        }
    }

    // Held by reference, so the design must outlive this object.
    const Design& _design;
    // Filled in the constructor and fixed after it; _stickers likewise. WaitsOf relies on both
    // being complete.
    std::set<int> _finished;
    std::set<int> _stickers;
};

/// The shortest way from a quest back to itself, if there is one.
std::vector<const Wait*> CircleFrom(int start, const std::map<int, std::vector<Wait>>& waitsOf) {
    struct Step {
        int from;
        const Wait* wait;
    };
    // For each quest reached, the quest it was reached from and the wait that led there. The start
    // is left out, since meeting it again ends the search.
    std::map<int, Step> reachedBy;
    std::deque<int> next{start};
    while (!next.empty()) {
        const int questId = next.front();
        next.pop_front();
        for (const Wait& wait : waitsOf.at(questId)) {
            // Waits for something that is not a key, such as quest 0, lead nowhere and cannot be
            // part of a circle. This test also keeps the at() above from throwing, as only keys
            // are queued.
            if (!waitsOf.contains(wait.questId) || reachedBy.contains(wait.questId)) continue;
            if (wait.questId == start) {
                std::vector<const Wait*> circle{&wait};
                // Walks back from the last quest to the start, so the waits come out in reverse.
                // With 1 waiting for 2, 2 for 3 and 3 for 1, circle holds the waits of 3, 2 and 1,
                // and the return turns them round to 1, 2, 3. A quest that waits for itself gives
                // a circle of one.
                for (int at = questId; at != start; at = reachedBy.at(at).from) circle.push_back(reachedBy.at(at).wait);
                return {circle.rbegin(), circle.rend()};
            }
            reachedBy[wait.questId] = {questId, &wait};
            next.push_back(wait.questId);
        }
    }
    return {};
}

/// Whether play can take some of a resource out of the inventory: spending, selling or giving it.
bool CanLeaveInventory(const Design& design, int resourceId) {
    // Amounts and whether the player can get that far are not weighed: a single use of the
    // resource anywhere in the design is enough for true.
    const auto uses = [resourceId](const resourceAmountType& item) { return item.resourceId == resourceId; };
    const auto anyUses = [&](const std::vector<resourceAmountType>& items) { return std::ranges::any_of(items, uses); };
    return std::ranges::any_of(
               design.merchants,
               [&](const merchantType& merchant) {
                   // A merchant takes a resource in two ways: as goods it buys, and as the price
                   // of goods it sells.
                   return std::ranges::count(merchant.acceptedItem, resourceId, &itemTradeType::resourceId) > 0 ||
                          std::ranges::any_of(merchant.stockItem,
                                              [&](const itemTradeType& line) { return uses(line.cost); });
               }) ||
           std::ranges::any_of(design.buildings,
                               [&](const buildingType& building) { return anyUses(building.cost); }) ||
           std::ranges::any_of(design.features,
                               [&](const buildingFeatureType& feature) {
                                   return std::ranges::any_of(feature.level,
                                                              [&](const auto& level) { return anyUses(level.cost); });
                               }) ||
           std::ranges::any_of(design.recipes,
                               [&](const fieldRecipeType& recipe) {
                                   return uses(recipe.inputResource) || uses(recipe.startWatering) ||
                                          uses(recipe.dailyWatering);
                               }) ||
           std::ranges::any_of(design.tasks, [&](const questTaskType& task) {
               // The id is compared only if the task specifies one, so an unset part cannot match
               // by its default value.
               return task.taskGiveResourceToNpc.resourceIdSpecified &&
                      task.taskGiveResourceToNpc.resourceId == resourceId;
           });
}

}  // namespace

// Circles are looked for in all quests before missing stickers are. The second loop therefore runs
// only on content without a circle, and there it blames the quest that lacks the sticker, not
// those that wait for that quest.
void CheckQuestsCanBeFinished(const Design& design) {
    const QuestReach reach(design);
    std::map<int, std::vector<Wait>> waitsOf;
    for (const questType& quest : design.quests) {
        // Only quests that cannot be finished become keys; CircleFrom relies on this to leave out
        // the rest.
        if (!reach.CanBeFinished(quest.id)) waitsOf[quest.id] = reach.WaitsOf(quest);
    }
    // A quest on a circle is at fault; the others only wait for one. A circle that an author closes by naming a later
    // quest is told at the first quest on it, whose requirement is the likely change.
    for (const questType& quest : design.quests) {
        if (!waitsOf.contains(quest.id)) continue;
        const std::vector<const Wait*> circle = CircleFrom(quest.id, waitsOf);
        if (circle.empty()) continue;
        std::vector<std::string> steps;
        for (const Wait* wait : circle) steps.push_back(wait->how);
        // The front of the circle is the quest's own wait, so the error points at the requirement
        // of this quest and not at that of another on the circle.
        Or(circle.front()->at, Engine::OriginOf(quest))
            .Fail(fmt::format("{} {} can never be finished, as it waits for itself: {}; take one of these "
                              "requirements away",
                              Engine::TypeNameOf<questType>(), quest.id, Engine::Join(steps, ", ")));
    }
    for (const questType& quest : design.quests) {
        if (!waitsOf.contains(quest.id)) continue;
        for (const Wait& wait : waitsOf.at(quest.id)) {
            // Quest 0 marks a sticker that nothing gives. A wait for another quest is passed over
            // here, as the cause lies with that quest.
            if (wait.questId != 0) continue;
            Or(wait.at, Engine::OriginOf(quest))
                .Fail(fmt::format("{} {} can never open: {}; give the sticker as a quest's stickerReward or in the "
                                  "server's startingStickerIds, or take the requirement away",
                                  Engine::TypeNameOf<questType>(), quest.id, wait.how));
        }
    }
}

// Compares what a task asks for with what one stack of the resource can hold. Parts whose amount
// must be in the inventory at one time are held to the limit strictly; parts that are counted as
// they come are refused only if nothing can make room for more.
void CheckTaskAmounts(const Design& design) {
    for (const questTaskType& task : design.tasks) {
        // The amount is taken by reference so that PlaceOf sees the field in the content. isHeld
        // says that the full amount must be there at once.
        const auto check = [&](const char* verb, int resourceId, const int& amount, bool isHeld, const auto& part) {
            const resourceType* resource = design.resources.Find(resourceId);
            // A stack size below 1 is refused at its own line.
            if (!resource || resource->stackSize < 1 || amount <= resource->stackSize) return;
            // What is counted as it comes may leave the inventory again before the task is done.
            if (!isHeld && CanLeaveInventory(design, resourceId)) return;
            const std::string where = Engine::OriginOf(*resource).Where();
            Or(PlaceOf(amount, part), Engine::OriginOf(task))
                .Fail(fmt::format("{} {} asks the player to {} {} of {}, but one stack of it holds {}{}{}; ask for {} "
                                  "or fewer, or give the resource a larger stackSize",
                                  Engine::TypeNameOf<questTaskType>(), task.id, verb, amount, Named(*resource),
                                  resource->stackSize, where.empty() ? "" : ", at " + where,
                                  isHeld ? "" : ", and nothing takes it out of the inventory", resource->stackSize));
        };
        const auto& give = task.taskGiveResourceToNpc;
        if (give.resourceIdSpecified) check("give", give.resourceId, give.amount, true, give);
        const std::pair<const char*, const resourceAmountType*> parts[] = {{"have", &task.taskHaveResource},
                                                                           {"gather", &task.taskGatherResource},
                                                                           {"harvest", &task.taskHarvestResource},
                                                                           {"buy", &task.taskBuyResource}};
        // Of these four, only "have" must be held in full, which the pointer comparison picks out.
        // The pointers lead to the task's own fields, so their places can still be found.
        for (const auto& [verb, part] : parts) {
            if (part->resourceIdSpecified)
                check(verb, part->resourceId, part->amount, part == &task.taskHaveResource, *part);
        }
    }
}

// Stricter than the task check for counted amounts: that the resource can leave the inventory does
// not help, because the amount cannot be split over time.
void CheckRecipeAmounts(const Design& design) {
    for (const fieldRecipeType& recipe : design.recipes) {
        // Each of these moves at once: the whole amount must be held, or fit in, at one time.
        const std::pair<const char*, const resourceAmountType*> parts[] = {
            {"be sown with", &recipe.inputResource},
            {"be watered first with", &recipe.startWatering},
            {"yield", &recipe.outputResource}};
        for (const auto& [verb, part] : parts) {
            const resourceType* resource = design.resources.Find(part->resourceId);
            // With a stack of 20, a yield of 20 passes and one of 21 is refused. A resource that
            // is missing or has a stack size below 1 is skipped, as no useful limit can be drawn
            // from it.
            if (!resource || resource->stackSize < 1 || part->amount <= resource->stackSize) continue;
            const std::string where = Engine::OriginOf(*resource).Where();
            Or(PlaceOf(part->amount, *part), Engine::OriginOf(recipe))
                .Fail(fmt::format("{} {} would {} {} of {}, but one stack of it holds {}{}, so the field can never "
                                  "get past that step; use {} or fewer, or give the resource a larger stackSize",
                                  Engine::TypeNameOf<fieldRecipeType>(), recipe.id, verb, part->amount,
                                  Named(*resource), resource->stackSize, where.empty() ? "" : ", at " + where,
                                  resource->stackSize));
        }
    }
}

// Pairs each line that a merchant sells with each line that a merchant buys, the seller's own
// included, so a gain between two shops is found as well as one within a shop. The error goes to
// the selling line, and the text names the place of the buying line if it is known.
void CheckMerchantMargins(const Design& design) {
    for (const merchantType& seller : design.merchants) {
        for (const itemTradeType& offer : seller.stockItem) {
            for (const merchantType& buyer : design.merchants) {
                for (const itemTradeType& buyBack : buyer.acceptedItem) {
                    // Prices are compared only for the same goods paid in the same resource. If
                    // one is sold for 10, buying it back for 10 passes, as nothing is gained,
                    // while 11 is refused.
                    if (buyBack.resourceId != offer.resourceId || buyBack.cost.resourceId != offer.cost.resourceId ||
                        buyBack.cost.amount <= offer.cost.amount) {
                        continue;
                    }
                    const std::string where = Engine::OriginOf(buyBack).Where();
                    const std::string who =
                        &buyer == &seller ? "it" : fmt::format("{} {}", Engine::TypeNameOf<merchantType>(), buyer.id);
                    Or(Engine::OriginOf(offer), Engine::OriginOf(seller))
                        .Fail(fmt::format("{0} {1} sells {2} for {3} of {4}, but {5} buys it back for {6}{7}, so "
                                          "that buying and selling it makes {4} from nothing; ask {6} or more, or pay "
                                          "{3} or less there",
                                          Engine::TypeNameOf<merchantType>(), seller.id,
                                          NamedOrId(design, offer.resourceId), offer.cost.amount,
                                          NamedOrId(design, offer.cost.resourceId), who, buyBack.cost.amount,
                                          where.empty() ? "" : " at " + where));
                }
            }
        }
    }
}

}  // namespace VEK::Pelora::LocalServer

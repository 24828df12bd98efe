/*
 * Looks through the design and the packed assets for content that packs but most likely is not
 * what was meant, and hands a sentence about each find, with its place in the source, to the
 * global ContentWarnings. The three functions at the end register the checks: the quest and
 * economy checks run over a Design, the sound check over the packed assets alone. A checking
 * object is made anew for each run, holds the Design by reference and compares each entry with the
 * others by plain nested loops. The quest check also walks the raw data of every asset, and
 * remembers which reward it has reported for which later quest.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

// Takes a vector or a set alike and keeps its order, so a set comes out ascending: {7, 3} as a set
// gives "3, 7". An empty list gives no ids at all, so callers check for that before they build a
// sentence around it.
std::string Listed(const auto& ids) {
    std::vector<std::string> texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    return Join(texts, ", ");
}

/// A harvest worth this many times its seed, or a gather worth this many times the dearest offer, makes every other
/// way to earn pointless.
constexpr std::int64_t kMostHarvestPerSeed = 20;

/// The sound service plays a sound whole each time it is asked, however often: beyond this a one-shot piles up over
/// itself and holds its memory for a tune's worth.
constexpr double kLongestOneShot = 10;

// Gives the place of a part where that is known, and otherwise the place of the larger thing that
// holds it, so that a warning can still point somewhere when the part carries no file of its own.
Origin Or(const Origin& first, const Origin& second) {
    return first.file ? first : second;
}

void Warn(const Origin& at, const std::string& message) {
    Global<ContentWarnings>().Add(at, message);
}

/// What content may mean but most likely does not: it packs, and the author hears of it.
class QuestWarnings {
public:
    QuestWarnings(BakeContext& context, const Design& design) : _context(context), _design(design) {}

    void Run() {
        // Endings are sought in every packed asset, not in the design, since a waiting tree may
        // sit anywhere in an asset's data. The design serves only to look up the quests that such
        // a tree names.
        for (const PackedAsset& asset : _context.Assets()) FindEndings(asset.data);
        for (const questType& quest : _design.quests) {
            WarnOfRewards(quest);
        }
    }

private:
    // The quests that the design puts before this one. WarnOfRewards asks it in both directions:
    // which quests are over before the reward comes, and whether the rewarding quest surely
    // precedes the other.
    std::set<int> Before(const questType& quest) const { return _design.QuestsBefore(quest); }

    // The pointers lead into the design's own list of tasks, so they hold only while that list
    // stays unchanged. A quest without tasks gives an empty list, and the loops over it then do
    // nothing.
    std::vector<const questTaskType*> TasksOf(const questType& quest) const {
        std::vector<const questTaskType*> tasks;
        for (const questTaskType& task : _design.tasks) {
            if (task.questId == quest.id) tasks.push_back(&task);
        }
        return tasks;
    }

    /// A tree that waits for ever while any quest of a list is open, and then goes on: a chapter's ending, when they
    /// are of one chapter.
    void FindEndings(const Data& data) {
        if (data.IsMap()) {
            // Each step down asks first whether the parent is there and is a map, so a tree of
            // another shape ends as null here and is passed over without a word.
            const Data* loop = data.Find("While");
            const Data* condition = loop && loop->IsMap() ? loop->Find("condition") : nullptr;
            const Data* any = condition && condition->IsMap() ? condition->Find("AnyOf") : nullptr;
            const Data* wait = loop && loop->IsMap() ? loop->Find("do") : nullptr;
            // The endless wait may be written as a bare word or as a map with that key, and it may
            // stand anywhere among the steps of the loop; both spellings must count, or some
            // endings would go unchecked.
            const bool waitsForever = wait && std::ranges::any_of(wait->Items(), [](const Data& step) {
                                          return (step.IsScalar() && step.Scalar() == "WaitForever") ||
                                                 (step.IsMap() && step.Find("WaitForever"));
                                      });
            if (any && any->IsList() && waitsForever) WarnOfEnding(*any);
        }
        // The walk goes on below a tree that has just been checked too, so a waiting loop nested
        // inside another is looked at in its own right.
        for (const Data& child : data.Children()) FindEndings(child);
    }

    void WarnOfEnding(const Data& any) {
        // A set, so that an id listed twice counts once and the message names the ids in ascending
        // order.
        std::set<int> listed;
        for (const Data& item : any.Items()) {
            const Data* node = item.IsMap() ? item.Find("IsQuestActiveNode") : nullptr;
            const Data* id = node && node->IsMap() ? node->Find("InQuestId") : nullptr;
            // One entry that is not a plain quest condition gives up the whole list: with another
            // kind of condition in it, the quests alone no longer tell how long the tree waits.
            if (!id || !id->IsScalar()) return;
            listed.insert(static_cast<int>(id->AsInteger()));
        }
        std::set<int> chapters;
        for (const int id : listed) {
            // An id that no quest has adds no chapter, so a mistyped id does not by itself stop
            // the check. It is named in the message further down.
            if (const questType* quest = _design.quests.Find(id)) chapters.insert(quest->chapterId);
        }
        // Quests of two chapters, or no known quest at all, mean that this is not the ending of
        // one chapter, and nothing can be said to be left out. Past this line the set has exactly
        // one element, which the later uses of its first element rely on.
        if (chapters.size() != 1) return;
        std::vector<int> unlisted;
        for (const questType& quest : _design.quests) {
            // With chapter 2 made of quests 3, 4 and 5 and a list of 3, 4 and 9, only 5 lands
            // here; 9 belongs to no quest and becomes `unknown` below.
            if (quest.chapterId == *chapters.begin() && !listed.contains(quest.id)) unlisted.push_back(quest.id);
        }
        if (unlisted.empty()) return;
        const bool isOne = unlisted.size() == 1;
        std::set<int> unknown;
        for (const int id : listed) {
            if (!_design.quests.Find(id)) unknown.insert(id);
        }
        // Done in a second loop because erasing from the set while the loop above walks it would
        // invalidate that loop's iterator. Afterwards `listed` holds only quests that exist, and
        // the message names the others apart.
        for (const int id : unknown) listed.erase(id);
        const std::string names = unknown.empty()
                                      ? ""
                                      : fmt::format(" (it names {} too, which no quest has{})", Listed(unknown),
                                                    unknown.size() == 1 ? " as its id" : " as their ids");
        Warn(any.origin, fmt::format("this waits while any of the quests {} of chapter {} is open{}, but not while {} "
                                     "{} of it is, so what follows plays while that may still be open; add an "
                                     "IsQuestActiveNode for {} here, if it should wait for {} too",
                                     Listed(listed), *chapters.begin(), names, isOne ? "quest" : "the quests",
                                     Listed(unlisted), isOne ? "it" : "each", isOne ? "it" : "them"));
    }

    /// A reward of resources that already holds what a later quest's task asks the player to have or give, or a
    /// sticker that opens the way of a quest that does not open at once. Later is any quest that the rewarding one
    /// need not wait for: a side quest may be finished before a quest of the story starts.
    void WarnOfRewards(const questType& quest) {
        for (const questType& later : _design.quests) {
            // A quest that comes before the rewarding one is over by the time the reward is given,
            // so the reward cannot spoil it; the quest itself is left out for the same check.
            if (later.id == quest.id || Before(quest).contains(later.id)) continue;
            // Two cases: either the order is certain, or the two quests can be done in any order
            // and the trouble comes only if the rewarding one is finished first. The message says
            // which.
            const std::string when = Before(later).contains(quest.id)
                                         ? "a later quest, before it starts"
                                         : fmt::format("if quest {} is finished before that quest starts", quest.id);
            // True only when the later quest directly requires this one, not through others in
            // between. A sticker given then arrives just as that quest opens, so there is no time
            // in which its way stands open too early.
            const bool opensAtOnce = later.requirements.questIdSpecified && later.requirements.questId == quest.id;
            for (const questTaskType* task : TasksOf(later)) {
                for (const resourceAmountType& item : quest.reward) {
                    const auto& give = task->taskGiveResourceToNpc;
                    const resourceAmountType& have = task->taskHaveResource;
                    // The id counts only together with its `Specified` flag; without the flag the
                    // id field says nothing about the task.
                    const bool isHave = have.resourceIdSpecified && have.resourceId == item.resourceId;
                    const bool isGive = give.resourceIdSpecified && give.resourceId == item.resourceId;
                    const int asked = isHave ? have.amount : give.amount;
                    // A reward equal to what is asked already finishes the task: 5 given for 5
                    // asked is reported, 4 for 5 is not. The entry into `_said` must stay last in
                    // this condition, since it has a side effect: placed earlier, it would mark
                    // pairs that were never reported and silence a later task of the same quest
                    // that does match.
                    if ((!isHave && !isGive) || asked > item.amount || !_said.emplace(&item, later.id).second) continue;
                    Warn(Or(OriginOf(item), OriginOf(quest)),
                         fmt::format("this reward of quest {} gives {} of {}, which already finishes task {}"
                                     "{} of quest {}, {}; give less, or ask that task for more",
                                     quest.id, item.amount, ResourceNamed(item.resourceId), task->id,
                                     Written(OriginOf(*task)), later.id, when));
                }
                // Skips the stickers alone. The resources above are checked even for a quest that
                // opens at once, because having them already finishes its task however soon it
                // starts.
                if (opensAtOnce) continue;
                for (const auto& sticker : quest.stickerReward) {
                    const std::string way = WayNeeding(*task, sticker.stickerId);
                    // Resources and stickers share one set, keyed by the address of the reward
                    // entry. That works because the entries lie in the design, which does not
                    // change during the run, and distinct entries have distinct addresses. Several
                    // tasks of one later quest thus give one warning per reward, about the first
                    // that matches.
                    if (!way.empty() && _said.emplace(&sticker, later.id).second) {
                        Warn(Or(OriginOf(sticker), OriginOf(quest)),
                             fmt::format("this reward of quest {} gives sticker {}, which opens the way of task {}{} "
                                         "of quest {}: {}, before that quest starts; give the sticker at the quest "
                                         "that comes just before it, or have quest {} open right after quest {}",
                                         quest.id, sticker.stickerId, task->id, Written(OriginOf(*task)), later.id, way,
                                         later.id, quest.id));
                    }
                }
            }
        }
    }

    /// What of a task's way needs the sticker, as a fault says it; empty when nothing does.
    std::string WayNeeding(const questTaskType& task, int stickerId) const {
        // An unset requirement must not match by chance, so the flag is asked before the id.
        const auto needs = [&](const requirementsType& requirements) {
            return requirements.stickerIdSpecified && requirements.stickerId == stickerId;
        };
        // A scene that the design does not have counts as needing nothing, so a dangling id raises
        // no warning here.
        const auto sceneNeeds = [&](int sceneId) {
            const sceneType* scene = _design.scenes.Find(sceneId);
            return scene && needs(scene->requirements);
        };
        // The ways are tried in a fixed order: gathering, treasures, then the building. The first
        // match is returned, so a task with several locked ways names just one, and a place's own
        // requirement is named before that of its scene.
        if (task.taskGatherResource.resourceIdSpecified) {
            for (const gatherGroupType& group : _design.gatherGroups) {
                if (std::ranges::count(group.gatherItem, task.taskGatherResource.resourceId,
                                       &gatherItemType::resourceId) == 0)
                    continue;
                if (needs(group.requirements)) return fmt::format("gather group {}", group.id);
                if (sceneNeeds(group.sceneId))
                    return fmt::format("scene {} of gather group {}", group.sceneId, group.id);
            }
        }
        // Lets one loop body serve both kinds of task: the null entry stands for the resource to
        // give, which is read from the task directly because it is not reached through a
        // resourceAmountType pointer here. Any change to the body must handle the null.
        for (const resourceAmountType* held :
             {&task.taskHaveResource, static_cast<const resourceAmountType*>(nullptr)}) {
            const int resourceId = held ? held->resourceId : task.taskGiveResourceToNpc.resourceId;
            if (!(held ? held->resourceIdSpecified : task.taskGiveResourceToNpc.resourceIdSpecified)) continue;
            for (const treasureType& treasure : _design.treasures) {
                if (std::ranges::count(treasure.reward, resourceId, &resourceAmountType::resourceId) == 0) continue;
                if (needs(treasure.requirements)) return fmt::format("treasure {}", treasure.id);
                if (sceneNeeds(treasure.sceneId))
                    return fmt::format("scene {} of treasure {}", treasure.sceneId, treasure.id);
            }
        }
        // The pointer is null for an id that no building has, and the flag then rules out a
        // building found by an id that the task never set.
        if (const buildingType* building = _design.buildings.Find(task.taskUnlockBuilding.buildingId);
            building && task.taskUnlockBuilding.buildingIdSpecified) {
            if (needs(building->requirements)) return fmt::format("building {}", building->id);
            if (sceneNeeds(building->sceneId))
                return fmt::format("scene {} of building {}", building->sceneId, building->id);
        }
        return "";
    }

    // Falls back to the bare id when no resource has it, so that a warning can still be worded.
    std::string ResourceNamed(int id) const {
        const resourceType* resource = _design.resources.Find(id);
        return resource ? fmt::format("resource {} ({})", id, resource->name) : fmt::format("resource {}", id);
    }

    // Within this class these two hide the functions of the same names in the namespace, which
    // EconomyWarnings uses, so a change to one pair does not reach the other.
    static Origin Or(const Origin& first, const Origin& second) { return first.file ? first : second; }

    static void Warn(const Origin& at, const std::string& message) { Global<ContentWarnings>().Add(at, message); }

    // Both are held by reference and must outlive the object, as they do when it is made and run
    // within a single check.
    BakeContext& _context;
    const Design& _design;
    /// A reward, and a later quest of which it has been said.
    std::set<std::pair<const void*, int>> _said;
};

/// What the farm, the gather spots and the shops give, which may be meant but most likely is not.
class EconomyWarnings {
public:
    explicit EconomyWarnings(const Design& design) : _design(design) {}

    void Run() {
        for (const fieldRecipeType& recipe : _design.recipes) WarnOfHarvestWorth(recipe);
        WarnOfSharedSeeds();
        // The two lists of a merchant are opposite sides of trade: `stockItem` is what the player
        // buys and `cost` its price, `acceptedItem` is what the player sells and `cost` what is
        // paid for it.
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) WarnOfSoldFinds(merchant, offer);
            for (const itemTradeType& buy : merchant.acceptedItem) WarnOfGatherWorth(buy);
        }
    }

private:
    /// The seed chooser's rows show the seed's icon, the amount owned and the growth time; the crop shows only in the
    /// menu of a row.
    void WarnOfSharedSeeds() const {
        std::map<int, const fieldRecipeType*> cropOfSeed;
        for (const fieldRecipeType& recipe : _design.recipes) {
            // The first recipe for a seed stays in the map, and each later one is compared with
            // that first. Three crops of one seed therefore give two warnings, both naming the
            // first crop as the other.
            const auto [first, isNew] = cropOfSeed.emplace(recipe.inputResource.resourceId, &recipe);
            if (isNew) continue;
            const fieldRecipeType& other = *first->second;
            // Growth time is the one thing that could tell the rows apart, so equal times make
            // them identical and the sentence says so.
            const std::string rows =
                other.growthTime == recipe.growthTime
                    ? fmt::format("two identical rows, each with that seed's icon and amount and {} seconds to grow",
                                  recipe.growthTime)
                    : fmt::format(
                          "two rows with that seed's icon and amount, told apart only by their growth times, "
                          "{} and {} seconds",
                          other.growthTime, recipe.growthTime);
            Warn(Or(OriginOf(recipe.inputResource), OriginOf(recipe)),
                 fmt::format("fieldRecipeType {} is sown with {}, as fieldRecipeType {}{} is, so that the seed chooser "
                             "shows {}, and which crop a row grows shows only in its menu; give each crop a seed of "
                             "its own",
                             recipe.id, ResourceNamed(recipe.inputResource.resourceId), other.id,
                             Written(OriginOf(other)), rows));
        }
    }

    /// The cheapest offer of a resource for the currency, and the best price paid for it.
    const itemTradeType* Cheapest(int resourceId, int currencyId) const {
        const itemTradeType* best = nullptr;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) {
                if (offer.resourceId != resourceId || offer.cost.resourceId != currencyId) continue;
                // The strict comparison keeps the first of several equal offers.
                // WarnOfHarvestWorth compares addresses with this result, so it must be the same
                // offer at every call.
                if (!best || offer.cost.amount < best->cost.amount) best = &offer;
            }
        }
        return best;
    }

    // Null when no merchant takes the resource for that currency. Prices in different currencies
    // are never compared, since nothing here says what one is worth in another.
    const itemTradeType* Dearest(int resourceId, int currencyId) const {
        const itemTradeType* best = nullptr;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& buy : merchant.acceptedItem) {
                if (buy.resourceId != resourceId || buy.cost.resourceId != currencyId) continue;
                if (!best || buy.cost.amount > best->cost.amount) best = &buy;
            }
        }
        return best;
    }

    void WarnOfHarvestWorth(const fieldRecipeType& recipe) const {
        const resourceAmountType& seed = recipe.inputResource;
        const resourceAmountType& crop = recipe.outputResource;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) {
                // Only the cheapest offer of the seed in each currency goes on, so a recipe is
                // reported at most once per currency, however many shops sell its seed.
                if (offer.resourceId != seed.resourceId || &offer != Cheapest(seed.resourceId, offer.cost.resourceId))
                    continue;
                const itemTradeType* buy = Dearest(crop.resourceId, offer.cost.resourceId);
                // Both factors are raised to at least 1, so a free seed counts as costing 1 and
                // the division in the message cannot be by zero. The 64-bit start keeps the
                // product from overflowing an int.
                const std::int64_t paid = std::int64_t{std::max(offer.cost.amount, 1)} * std::max(seed.amount, 1);
                // A seed at 5, sown by twos, costs 10, so the limit is 200. Ten crops sold at 20
                // each make exactly 200 and pass; at 21 each they make 210, which is reported as
                // 21 times the cost.
                if (!buy || std::int64_t{buy->cost.amount} * crop.amount <= kMostHarvestPerSeed * paid) continue;
                const std::int64_t worth = std::int64_t{buy->cost.amount} * crop.amount;
                Warn(Or(OriginOf(buy->cost), OriginOf(*buy)),
                     fmt::format("a harvest of fieldRecipeType {}{} sells here for {} of {}, {} times the {} that its "
                                 "seed costs{}, so that a few harvests make every other way to earn pointless; pay "
                                 "less for {}, or ask more for its seed",
                                 recipe.id, Written(OriginOf(recipe)), worth, ResourceNamed(offer.cost.resourceId),
                                 worth / paid, paid, Written(OriginOf(offer)), ResourceNamed(crop.resourceId)));
            }
        }
    }

    /// A merchant that pays so much for what a gather yields that one gather buys many of the dearest thing sold for
    /// that currency: gathering, which costs nothing, then makes every other way to earn pointless.
    void WarnOfGatherWorth(const itemTradeType& buy) const {
        // Whether any gather group yields the resource at all; a thing that can only be bought or
        // grown is not a matter for this check.
        const bool isGathered = std::ranges::any_of(_design.gatherGroups, [&](const gatherGroupType& group) {
            return std::ranges::count(group.gatherItem, buy.resourceId, &gatherItemType::resourceId) > 0;
        });
        // Looked for among everything that is sold for this currency, not just among offers of the
        // gathered resource, since the question is what the money from one gather can buy.
        const itemTradeType* dearest = nullptr;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) {
                if (offer.cost.resourceId == buy.cost.resourceId &&
                    (!dearest || offer.cost.amount > dearest->cost.amount))
                    dearest = &offer;
            }
        }
        // With nothing sold for the currency there is no measure to compare with, and a dearest
        // price below 1 would make the division in the message meaningless or impossible.
        if (!isGathered || !dearest || dearest->cost.amount < 1) return;
        // A gather counts as one piece unless the rules list a drop for the resource. A listed
        // amount below 1 counts as 1, and of several entries for one resource the last holds.
        int drop = 1;
        for (const resourceAmountType& each : _design.rules.drops) {
            if (each.resourceId == buy.resourceId) drop = std::max(each.amount, 1);
        }
        const std::int64_t worth = std::int64_t{buy.cost.amount} * drop;
        // With a price of 50 and a drop of 3 a gather is worth 150. If the dearest thing costs 7,
        // the limit is 140, so this is reported as 21 times, the quotient being rounded down.
        if (worth <= kMostHarvestPerSeed * dearest->cost.amount) return;
        Warn(Or(OriginOf(buy.cost), OriginOf(buy)),
             fmt::format("a gather of {} sells here for {} of {}, {} times the {} of the dearest thing that a shop "
                         "sells for it, {}{}, so that gathering, which costs nothing, makes every other way to earn "
                         "pointless; pay less for it",
                         ResourceNamed(buy.resourceId), worth, ResourceNamed(buy.cost.resourceId),
                         worth / dearest->cost.amount, dearest->cost.amount, ResourceNamed(dearest->resourceId),
                         Written(OriginOf(*dearest))));
    }

    /// A shop that sells what a task asks the player to have or give, where a treasure is there to be found with it:
    /// the player may buy the find before the quest sends them to look for it.
    void WarnOfSoldFinds(const merchantType& merchant, const itemTradeType& offer) const {
        const treasureType* found = nullptr;
        for (const treasureType& treasure : _design.treasures) {
            // Keeps the first treasure that holds the resource; the message names only that one,
            // even if others hold it too.
            if (std::ranges::count(treasure.reward, offer.resourceId, &resourceAmountType::resourceId) > 0)
                found = found ? found : &treasure;
        }
        if (!found) return;
        for (const questTaskType& task : _design.tasks) {
            const auto& give = task.taskGiveResourceToNpc;
            const auto& have = task.taskHaveResource;
            if (!(have.resourceIdSpecified && have.resourceId == offer.resourceId) &&
                !(give.resourceIdSpecified && give.resourceId == offer.resourceId))
                continue;
            Warn(Or(OriginOf(offer), OriginOf(merchant)),
                 fmt::format("merchantType {} sells {}, which task {}{} of quest {} sends the player to find in "
                             "treasure {}{}, so that it can be bought before the quest begins; sell something else, "
                             "or ask that task for another resource",
                             merchant.id, ResourceNamed(offer.resourceId), task.id, Written(OriginOf(task)),
                             task.questId, found->id, Written(OriginOf(*found))));
            // One warning per offer is enough: the first task that asks for the resource is named,
            // and further tasks are not.
            return;
        }
    }

    std::string ResourceNamed(int id) const {
        const resourceType* resource = _design.resources.Find(id);
        return resource ? fmt::format("resource {} ({})", id, resource->name) : fmt::format("resource {}", id);
    }

    const Design& _design;
};

/// A sound of `sounds:` that plays for longer than a one-shot should, unless it loops.
void WarnOfLongSounds(BakeContext& context) {
    // Clips are gathered first because a sound names its clips by name, and may come before them
    // in the list of assets. Of two clips with the same name the first is kept.
    std::map<std::string, const PackedAsset*> clipByName;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type == "AudioClip") clipByName.emplace(asset.name, &asset);
    }
    // A clip shared by several sounds is reported once, under the first sound that does not loop.
    // A looping sound is skipped before this set is touched, so it does not hide the clip from the
    // others.
    std::set<const PackedAsset*> said;
    for (const PackedAsset& asset : context.Assets()) {
        const Data* clips = asset.type == "PeloraAudioAsset" ? asset.data.Find("clips") : nullptr;
        const Data* loops = asset.type == "PeloraAudioAsset" ? asset.data.Find("shouldLoop") : nullptr;
        if (!clips || !clips->IsList() || (loops && loops->IsScalar() && loops->Scalar() == "true")) continue;
        for (const Data& clip : clips->Items()) {
            // An entry that is not a plain name, or that names no known clip, ends up as the same
            // end iterator and is passed over.
            const auto found = clip.IsScalar() ? clipByName.find(clip.Scalar()) : clipByName.end();
            if (found == clipByName.end()) continue;
            const Data& sound = found->second->data;
            const std::int64_t channels = sound["channels"].AsInteger();
            const std::int64_t rate = sound["sampleRate"].AsInteger();
            const std::size_t bytes = sound["samples"].AsBytes().size();
            // Guards the division below, which needs at least one channel and a rate above zero.
            if (channels < 1 || rate < 1) continue;
            // The samples are counted as 16-bit values of all channels together. 2,116,800 bytes
            // are 1,058,400 values; at 2 channels and 44,100 a second that is 88,200 values a
            // second, hence 12 seconds, which is over the limit.
            const double seconds = double(bytes / sizeof(std::int16_t)) / double(channels * rate);
            if (seconds <= kLongestOneShot || !said.insert(found->second).second) continue;
            Global<ContentWarnings>().Add(
                clip.origin.file ? clip.origin : asset.data.origin,
                fmt::format("the sound {} plays {} for {:.0f} seconds ({:.1f} MB), and a sound of sounds: is a "
                            "one-shot, played whole each time and over itself; cut it to {:.0f} seconds or less, give "
                            "it shouldLoop: true if it is a loop, or play it on an AudioSource, as audio/loop does",
                            asset.name, found->second->name, seconds, double(bytes) / 1e6, kLongestOneShot));
        }
    }
}

}  // namespace

void AddQuestWarnings(AssetKinds& kinds) {
    // The object is made for this one call, so its memory of what has been said starts empty on
    // every run.
    AddDesignCheck(kinds, [](BakeContext& context, const Design& design) { QuestWarnings(context, design).Run(); });
}

void AddEconomyWarnings(AssetKinds& kinds) {
    AddDesignCheck(kinds, [](BakeContext&, const Design& design) { EconomyWarnings(design).Run(); });
}

void AddSoundWarnings(AssetKinds& kinds) {
    // Registered directly and not as a design check, because it needs only the packed assets.
    kinds.checks.push_back(WarnOfLongSounds);
}

}  // namespace Pack

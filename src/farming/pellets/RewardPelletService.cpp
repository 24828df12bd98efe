/*
 * Turns item and XP gains into pellets that fly out from a point. Every request becomes a list of
 * build tasks, which load icons and sounds; SpawnGroupAsync awaits them together, gives each
 * pellet a velocity and releases them one after another. The pellets come from a pool, keyed by a
 * template that is loaded on first use, and go back to it when their flight stops. A returned task
 * ends when the last pellet has started, not when it has landed.
 */
#include "farming/pellets/RewardPelletService.h"

#include <algorithm>
#include <cmath>

#include "app/api/Extensions.h"
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/ConstantAssetMap.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "farming/inventory/ResourceIcon.h"

namespace VEK::Pelora {
namespace {

using Balancing::IBalancingAssetMappingService;

// The arguments are taken by value, because the coroutine may outlive the list and the loop that
// it was started from.
Task<SinglePellet> BuildItemPelletAsync(InventoryItemDifference difference, Vector3 position,
                                        Ref<AudioAssetReference> sound) {
    const auto icon = co_await LoadResourceIconAsync(difference.ItemId);
    co_return SinglePellet{
        .Sprite = icon, .Amount = difference.Difference, .SpawnPosition = position, .AudioAssetReference = sound};
}

Task<SinglePellet> BuildXpPelletAsync(std::int64_t gain, Vector3 position) {
    const auto constants = co_await Toolbox::Get<IBalancingAssetMappingService>()->GetConstantAssetMap();
    const auto icon = co_await constants->GetXpIconAsync(Toolbox::Get<IAssetsLoader>());
    // The flag lets SpawnGroupAsync find this pellet again after the shuffle.
    co_return SinglePellet{.Sprite = icon,
                           .Amount = gain,
                           .SpawnPosition = position,
                           .AudioAssetReference = constants->XpDropSound(),
                           .IsXpPellet = true};
}

}  // namespace

void RewardPelletService::Describe(Type<RewardPelletService>& type) {
    type.Field("_pelletGuid", &RewardPelletService::_pelletGuid)
        .Field("_spwanCircleSizeInDegree", &RewardPelletService::_spwanCircleSizeInDegree)
        .Field("_startVelocityMin", &RewardPelletService::_startVelocityMin)
        .Field("_startVelocityMax", &RewardPelletService::_startVelocityMax)
        .Field("_minIncrementDegree", &RewardPelletService::_minIncrementDegree)
        .Field("_maxIncrementDegree", &RewardPelletService::_maxIncrementDegree)
        .Field("_rowVelocityOffset", &RewardPelletService::_rowVelocityOffset)
        .Field("_delayRange", &RewardPelletService::_delayRange)
        .Field("_shouldSpawnInRandomOrder", &RewardPelletService::_shouldSpawnInRandomOrder);
}

Task<RewardPelletSpawnInformation> RewardPelletService::SpawnItemDifferencesAsync(Differences differences,
                                                                                  Vector3 spawnPosition,
                                                                                  Overrides overrides) {
    return SpawnDifferencesAsync(spawnPosition, std::move(differences), {}, std::move(overrides));
}

void RewardPelletService::SpawnItemDifferences(Differences differences, Vector3 spawnPosition, Overrides overrides) {
    // Nobody awaits this spawn, so its failure is logged here instead of being lost.
    LogFailureAsync(SpawnItemDifferencesAsync(std::move(differences), spawnPosition, std::move(overrides)));
}

Task<RewardPelletSpawnInformation> RewardPelletService::SpawnXpPelletAsync(LevelDifference levelDifference,
                                                                           Vector3 spawnPosition) {
    // The gain is not checked here, so even a gain of zero makes a pellet.
    return SpawnGroupAsync({BuildXpPelletAsync(levelDifference.XpGain, spawnPosition)});
}

Task<RewardPelletSpawnInformation> RewardPelletService::SpawnDifferencesAsync(Vector3 spawnPosition,
                                                                              Differences differences,
                                                                              LevelDifference levelDifference,
                                                                              Overrides overrides) {
    // Overrides are matched to differences by index. If the counts differ, all of them are dropped
    // for defaults: two overrides for three items leave none in force.
    if (overrides.size() != differences.size()) overrides = Overrides(differences.size());
    std::vector<Task<SinglePellet>> builds;
    for (std::size_t i = 0; i < differences.size(); ++i)
        builds.push_back(BuildItemPelletAsync(differences[i], spawnPosition, overrides[i].AudioAssetReference));
    if (levelDifference.XpGain > 0) builds.push_back(BuildXpPelletAsync(levelDifference.XpGain, spawnPosition));
    return SpawnGroupAsync(std::move(builds));
}

// Spreads the pellets over rows within the arc. With an arc of 180 degrees, steps between 28 and
// 40 and 8 pellets, a row holds 6, so the rows have 6 and 2. The first has steps of 30; the second
// would have 90 but is held to 40.
void RewardPelletService::LayOut(std::vector<SinglePellet>& pellets) const {
    const int total = static_cast<int>(pellets.size());
    const float arc = static_cast<float>(_spwanCircleSizeInDegree) * kDegreesToRadians;
    const float maxStep = _maxIncrementDegree * kDegreesToRadians;
    // At least one per row, or the loop below would never advance when the arc is smaller than the
    // smallest step.
    const int maxNumberPerRow =
        std::max(std::min(TruncateToInt(arc / (_minIncrementDegree * kDegreesToRadians)), total), 1);

    for (int first = 0, row = 0; first < total; first += maxNumberPerRow, ++row) {
        const int count = std::min(total - first, maxNumberPerRow);
        const float evenStep = arc / static_cast<float>(count);
        const float step = std::min(evenStep, maxStep);
        // The random start uses up the slack without leaving the arc. For the row of 2 above, it
        // lies between 0 and 40 + (90 - 40) * 2 = 140 degrees, so the second pellet ends at 180 at
        // most.
        const float start = Random::Range(0.0f, step + (evenStep - step) * static_cast<float>(count));
        const float rowSpeed = _rowVelocityOffset * static_cast<float>(row);
        for (int i = 0; i < count; ++i) {
            Vector3 speed;
            for (int axis = 0; axis < 3; ++axis)
                speed[axis] = Random::Range(_startVelocityMin[axis], _startVelocityMax[axis]);
            const float angle = start + step * static_cast<float>(i);
            // The angle turns about the vertical axis. The row's extra speed goes into x and z
            // only; the upward speed is the same for all rows.
            pellets[first + i].StartingVelocity = {-(rowSpeed + speed.x) * std::cos(angle), speed.y,
                                                   -(rowSpeed + speed.z) * std::sin(angle)};
        }
    }
}

Task<RewardPelletSpawnInformation> RewardPelletService::SpawnGroupAsync(std::vector<Task<SinglePellet>> builds) {
    std::vector<SinglePellet> pellets = co_await WhenAll(std::move(builds));
    LayOut(pellets);
    // Shuffled after the layout, so each pellet keeps its velocity and only the order of departure
    // changes.
    if (_shouldSpawnInRandomOrder) ArrayExtensions::Shuffle(pellets);

    RewardPelletSpawnInformation information;
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        // The first pellet leaves at once; the others wait a random number of whole milliseconds.
        // A delay range from 50 to 100 calls Range(50, 101).
        if (i > 0) co_await Delay(Random::Range(TruncateToInt(_delayRange.x), TruncateToInt(_delayRange.y + 1)));
        const Ref<RewardPellet> instance = co_await SpawnPelletAsync(pellets[i]);
        if (pellets[i].IsXpPellet) information.XpPelletTransform = instance->GetSceneObject();
    }
    co_return information;
}

Task<Ref<RewardPellet>> RewardPelletService::SpawnPelletAsync(SinglePellet pellet) {
    if (!_template) {
        const auto pattern = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_pelletGuid);
        // The template only serves to be copied, so it is kept inactive; each instance is
        // activated below.
        pattern->SetActive(false);
        _template = pattern->GetComponent<RewardPellet>();
    }
    const Ref<RewardPellet> instance = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_template);
    instance->GetSceneObject()->SetActive(true);
    // Removed before it is added, so the handler is attached once even if the pellet still carries
    // it. Attached twice, it would recycle the pellet twice.
    instance->OnStopped.Remove({this, &RewardPelletService::OnPelletStopped});
    instance->OnStopped.Add({this, &RewardPelletService::OnPelletStopped});
    instance->StartAnimation(pellet);
    co_return instance;
}

Task<> RewardPelletService::LogFailureAsync(AnyTask spawn) {
    try {
        co_await spawn;
    } catch (...) {
        Log::Exception<RewardPelletService>(std::current_exception(), this);
    }
}

void RewardPelletService::OnPelletStopped(const Ref<RewardPellet>& pellet) {
    // Detached before the pellet goes back, so it waits in the pool without a listener from this
    // service.
    pellet->OnStopped.Remove({this, &RewardPelletService::OnPelletStopped});
    // At shutdown, the pools may go before a flight does.
    if (const auto pools = Toolbox::Get<IPoolingService>()) pools->RecycleObject(_template, pellet);
}

}  // namespace VEK::Pelora

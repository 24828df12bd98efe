/*
 * Declares a data asset that is also the reward pellet service, so the tuning values and the
 * spawning calls share one object. The awaitable calls hand back a RewardPelletSpawnInformation,
 * and the plain one hands back nothing. Inside, pellets travel as SinglePellet values: a group
 * takes them as build tasks, while a single spawn takes one finished value and yields a
 * RewardPellet.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/pellets/RewardPellet.h"

namespace VEK::Pelora {

class RewardPelletService : public DataAsset, public IRewardPelletService {
public:
    static void Describe(Type<RewardPelletService>& type);

    Task<RewardPelletSpawnInformation> SpawnItemDifferencesAsync(Differences differences, Vector3 spawnPosition,
                                                                 Overrides overrides) override;
    // Returns no task, so the caller can neither wait for the pellets nor get a failure from a
    // result.
    void SpawnItemDifferences(Differences differences, Vector3 spawnPosition, Overrides overrides) override;
    Task<RewardPelletSpawnInformation> SpawnXpPelletAsync(LevelDifference levelDifference,
                                                          Vector3 spawnPosition) override;
    Task<RewardPelletSpawnInformation> SpawnDifferencesAsync(Vector3 spawnPosition, Differences differences,
                                                             LevelDifference levelDifference,
                                                             Overrides overrides) override;

    /// Gives the pellets starting velocities that fan them out over the arc, row by row.
    void LayOut(std::vector<SinglePellet>& pellets) const;

private:
    // Takes tasks and not finished pellets, so builds may still be running when the group starts.
    Task<RewardPelletSpawnInformation> SpawnGroupAsync(std::vector<Task<SinglePellet>> builds);
    Task<Ref<RewardPellet>> SpawnPelletAsync(SinglePellet pellet);
    Task<> LogFailureAsync(AnyTask spawn);
    void OnPelletStopped(const Ref<RewardPellet>& pellet);

    std::string _pelletGuid;
    // In degrees, so the default of 180 is half a circle.
    int _spwanCircleSizeInDegree = 180;
    Vector3 _startVelocityMin;
    Vector3 _startVelocityMax;
    float _minIncrementDegree = 0;
    float _maxIncrementDegree = 0;
    float _rowVelocityOffset = 0;
    Vector2 _delayRange;  ///< milliseconds, both ends included
    bool _shouldSpawnInRandomOrder = true;

    Ref<RewardPellet> _template;
};

void RegisterPelletTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

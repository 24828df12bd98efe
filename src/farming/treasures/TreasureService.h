#pragma once

#include <set>

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/ITreasureService.h"

namespace VEK::Pelora {

/// Mirrors the set of treasures that can be looted onto the spot entities, from the next frame on.
class TreasureService final : public DataAsset, public ITreasureService {
public:
    void SetAllActiveTreasures(std::span<const int> treasureIds) override;
    void RemoveActiveTreasure(int treasureId) override { RemoveActiveTreasure(std::span(&treasureId, 1)); }
    void RemoveActiveTreasure(std::span<const int> treasureIds) override;
    bool IsTreasureActive(int treasureId) const override { return _activeTreasureIdSet.contains(treasureId); }

private:
    void UpdateEntities() const;

    std::set<int> _activeTreasureIdSet;
};

}  // namespace VEK::Pelora

/*
 * Supplies the ids that tell the tracking endpoint which game and environment a record comes from.
 * Game and network are the same throughout; the template arguments set instance and zone for each
 * environment at compile time.
 */
#pragma once

#include <fmt/core.h>

#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The numbers by which the tracking endpoint knows this game and its environment.
class ITrackingDataProviderService : public Interface {
public:
    virtual int GameId() const = 0;
    virtual int NetworkId() const = 0;
    virtual int InstanceId() const = 0;
    virtual int ZoneId() const = 0;
    /// The player's id across all games: "51-72-1-1234".
    virtual std::string GetPING(std::int64_t playerId) const = 0;
};

template <int kInstanceId, int kZoneId>
class TrackingDataProviderService : public Object, public ITrackingDataProviderService {
public:
    int GameId() const override { return 51; }
    int NetworkId() const override { return 72; }
    int InstanceId() const override { return kInstanceId; }
    int ZoneId() const override { return kZoneId; }
    std::string GetPING(std::int64_t playerId) const override {
        // The zone is left out, so the same player differs between environments by instance alone:
        // 1234 is "51-72-1-1234" in production and "51-72-261-1234" in staging.
        return fmt::format("{}-{}-{}-{}", GameId(), NetworkId(), InstanceId(), playerId);
    }
};

using TrackingDataProviderServiceProduction = TrackingDataProviderService<1, 860>;
using TrackingDataProviderServiceStaging = TrackingDataProviderService<261, 862>;
using TrackingDataProviderServiceDevelop = TrackingDataProviderService<251, 861>;

}  // namespace VEK::Pelora

#pragma once

#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

class AAppsFlyerEvent;

/// Install attribution.
class IAppsFlyerService : public Interface {
public:
    /// After login, since it needs the player's id.
    virtual void Initialize() = 0;
    virtual void Track(const AAppsFlyerEvent& appsFlyerEvent) = 0;
    /// The attribution service's id of this device; "" before `Initialize`.
    virtual std::string AppsFlyerId() const = 0;
};

}  // namespace VEK::Pelora

#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// A start-up step that is reported before and after it runs.
class IClientFunnelTrackingStep : public Interface {
public:
    virtual const std::string& ClientFunnelTrackingStep() const = 0;
    virtual void SetClientFunnelTrackingStep(std::string name) = 0;
};

}  // namespace VEK::Pelora

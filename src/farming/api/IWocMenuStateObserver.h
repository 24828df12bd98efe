#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// A component on or below a spot that is told when the spot's context menu opens and closes.
class IWocMenuStateObserver : public Interface {
public:
    virtual void OnWocMenuShow() = 0;
    virtual void OnWocMenuHide() = 0;
};

}  // namespace VEK::Pelora

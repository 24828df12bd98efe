#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Forces a daytime from its creation on, for a scene in which it is always the same hour.
class DaytimeOverride : public Component {
public:
    static void Describe(Type<DaytimeOverride>& type);

    void StartOverride();
    void StopOverride();
    /// Takes the daytime that is shown now as its own.
    void GetCurrentDaytime();

private:
    void OnCreated() override { StartOverride(); }

    float _daytime = 0;
    float _transitionDuration = 1;
    bool _isOverridingDaytime = false;
};

}  // namespace VEK::Pelora

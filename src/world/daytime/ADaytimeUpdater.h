#pragma once

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class IEnvironmentTimeUpdater : public Interface {
public:
    /// Shows that daytime, in [0, 1), at once.
    virtual void UpdateEnvironmentTime(float dayTime) = 0;
};

/// Follows the calendar's presentation daytime while it is enabled.
class ADaytimeUpdater : public Component, public IUpdateCallback, public IEnvironmentTimeUpdater {
public:
    /// Seconds between updates: about 24 a second.
    static constexpr float kUpdateFrequency = 0.04167f;

    void OnUpdate(float deltaTime) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    float _nextUpdate = 0;
};

/// Holds an hour and its updaters for an editor's preview; it does nothing in the client.
class EnvironmentTimeDebug : public Component {
public:
    static void Describe(Type<EnvironmentTimeDebug>& type) {
        type.Field("_updaterObjects", &EnvironmentTimeDebug::_updaterObjects)
            .Field("_hour", &EnvironmentTimeDebug::_hour);
    }

private:
    std::vector<Ref<SceneObject>> _updaterObjects;
    float _hour = 0;
};

}  // namespace VEK::Pelora

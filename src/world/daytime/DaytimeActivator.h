#pragma once

#include <vector>

#include "world/daytime/ADaytimeUpdater.h"

namespace VEK::Pelora {

struct DaytimeActiveObjects {
    static void Describe(Type<DaytimeActiveObjects>& type);

    /// From and to, both included. A range does not wrap, so a night is two.
    std::vector<Vector2> HourRanges;
    std::vector<Ref<SceneObject>> Objects;
    /// As last applied.
    bool IsActive = false;
};

/// Activates objects at certain hours only, such as lanterns at night. It touches them only when that changes.
class DaytimeActivator : public ADaytimeUpdater {
public:
    static void Describe(Type<DaytimeActivator>& type);

    void UpdateEnvironmentTime(float dayTime) override;

private:
    std::vector<DaytimeActiveObjects> _daytimeActiveList;
    bool _isSetUp = false;
};

}  // namespace VEK::Pelora

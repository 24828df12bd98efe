#pragma once

#include <optional>

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// The turntable in a building's dialog. It spins slowly, and a drag anywhere turns it.
class BuildingModelView : public Component {
public:
    static void Describe(Type<BuildingModelView>& type);

    /// Logs its own failure. A model that arrives after `Dispose`, or after another set-up, is not shown.
    Task<> SetupAsync(std::string modelAssetGuid);
    void Setup(std::string modelAssetGuid) { SetupAsync(std::move(modelAssetGuid)); }
    void Dispose();

private:
    static constexpr float kRotationSpeedEpsilon = 0.001f;

    void OnFrame() override;

    void EaseToIdleSpin();
    void Rotate(float rotation);
    static std::optional<Vector2> GetTouch();

    Ref<SceneObject> _buildingHolder;
    /// Degrees for each pixel dragged.
    float _rotationSpeed = 0.5f;
    float _rotationInertiaTime = 0.2f;
    /// Degrees a frame.
    float _defaultRotationSpeed = 0.1f;

    Ref<SceneObject> _buildingTemplate;
    Ref<SceneObject> _building;
    RunCounter _setups;
    /// Set during a drag.
    std::optional<Vector2> _lastTouchPosition;
    float _currentRotationSpeed = 0;
    float _deceleration = 0;
};

}  // namespace VEK::Pelora

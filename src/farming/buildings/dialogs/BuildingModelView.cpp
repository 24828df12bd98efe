/*
 * Shows a pooled building model on a holder that turns every frame. SetupAsync loads and places
 * the model, while OnFrame rotates the holder whether or not a model has arrived. Drag and idle
 * spin share _currentRotationSpeed, so a released drag runs on and slows down instead of stopping.
 */
#include "farming/buildings/dialogs/BuildingModelView.h"

#include <cmath>

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"

namespace VEK::Pelora {

void BuildingModelView::Describe(Type<BuildingModelView>& type) {
    type.Field("_buildingHolder", &BuildingModelView::_buildingHolder)
        .Field("_rotationSpeed", &BuildingModelView::_rotationSpeed)
        .Field("_rotationInertiaTime", &BuildingModelView::_rotationInertiaTime)
        .Field("_defaultRotationSpeed", &BuildingModelView::_defaultRotationSpeed);
}

Task<> BuildingModelView::SetupAsync(std::string modelAssetGuid) {
    try {
        Dispose();
        // Taken after Dispose, which voids the tickets of earlier set-ups and would void this one
        // too.
        const RunTicket setup = _setups.Current();
        const auto model = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(modelAssetGuid);
        if (!_setups.IsCurrent(setup) || IsDestroyed()) co_return;
        _buildingTemplate = model;
        _building = Toolbox::Get<IPoolingService>()->GetOrCreateObject(model, _buildingHolder);
        _currentRotationSpeed = _defaultRotationSpeed;
    } catch (...) {
        Log::Exception<BuildingModelView>();
    }
}

void BuildingModelView::Dispose() {
    _setups.Invalidate();
    if (_building) Toolbox::Get<IPoolingService>()->RecycleObject(_buildingTemplate, _building);
    _buildingTemplate = nullptr;
    _building = nullptr;
}

// The first frame of a touch only records its position, as there is nothing to compare it with.
// After that, moving from x 100 to x 110 at a _rotationSpeed of 0.5 gives (100 - 110) * 0.5, a
// turn of -5 degrees in that frame.
void BuildingModelView::OnFrame() {
    const std::optional<Vector2> touch = GetTouch();
    if (!touch) {
        EaseToIdleSpin();
        Rotate(_currentRotationSpeed);
    } else if (_lastTouchPosition) {
        _deceleration = 0;
        _currentRotationSpeed = (_lastTouchPosition->x - touch->x) * _rotationSpeed;
        Rotate(_currentRotationSpeed);
    }
    _lastTouchPosition = touch;
}

// The target takes the sign of the current speed, so the model keeps turning the way it was
// dragged. From -5 with an idle speed of 0.1, the target is -0.1 and the excess -4.9.
void BuildingModelView::EaseToIdleSpin() {
    const float target = _currentRotationSpeed >= 0 ? _defaultRotationSpeed : -_defaultRotationSpeed;
    const float excess = _currentRotationSpeed - target;
    if (std::abs(excess) <= kRotationSpeedEpsilon) return;

    // One frame of a critically damped spring.
    const float stiffness = 2 / std::max(_rotationInertiaTime, kRotationSpeedEpsilon);
    // With an inertia time of 0.2 the stiffness is 10. For a frame of 0.02 s and no deceleration
    // yet, decay is about 0.819 and drift -0.98, which brings -5 to about -4.91.
    const float decay = std::exp(-stiffness * Clock::DeltaTime());
    const float drift = (_deceleration + stiffness * excess) * Clock::DeltaTime();
    _deceleration = (_deceleration - stiffness * drift) * decay;
    _currentRotationSpeed = target + (excess + drift) * decay;
}

void BuildingModelView::Rotate(float rotation) {
    _buildingHolder->SetLocalEulerAngles({0, _buildingHolder->LocalEulerAngles().y + rotation, 0});
}

// A finger takes precedence over the mouse, and only the first finger counts.
std::optional<Vector2> BuildingModelView::GetTouch() {
    const Input& input = Global<Input>();
    if (!input.Touches().empty()) return input.Touches().front().position;
    if (input.IsHeld(MouseButton::Primary)) return input.MousePosition();
    return std::nullopt;
}

}  // namespace VEK::Pelora

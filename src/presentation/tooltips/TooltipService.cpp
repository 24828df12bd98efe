/*
 * Shows one tooltip at a time beside the element that asked for it. ShowAsync loads the template,
 * replaces the current tooltip and registers for updates. OnUpdate then watches the time, the
 * pointer and the element's position, and starts the fade-out through HideTooltip. Every ending
 * goes through DisposeTooltip, which stops the updates and returns the box to the pool.
 */
#include "presentation/tooltips/TooltipService.h"
#include "app/api/IPoolingService.h"
#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "presentation/tooltips/Tooltip.h"

namespace VEK::Pelora {
namespace {

/// The middle of a box of that size, in the element's space: the first of above, left and right that is on the screen,
/// else below.
Vector2 PlaceBeside(const UiRect& element, Vector2 size) {
    const Rect rect = element.LocalRect();
    // If neither corner can be converted, the element's own edges stand in for the screen's, and
    // the box ends up below.
    const Vector2 screenMin = element.ScreenToLocal({0, 0}).value_or(rect.Min());
    const Vector2 screenMax = element.ScreenToLocal(Global<Screen>().Size()).value_or(rect.Max());
    const Vector2 half = size / 2.0f;
    const float top = rect.Max().y;

    // Used above and below the element. With a centre at 900, a width of 300 and the screen ending
    // at 960, the box would reach 1050, so x becomes 810.
    float x = rect.Center().x;
    if (x + half.x > screenMax.x) {
        x = screenMax.x - half.x;
    } else if (x - half.x < screenMin.x) {
        x = screenMin.x + half.x;
    }
    // With the top at 100 and a height of 112, the box ends at 212 and its middle is at 156.
    if (top + size.y < screenMax.y) return {x, top + half.y};
    // At the sides the top edges of box and element line up.
    if (rect.x - size.x > screenMin.x) return {rect.x - half.x, top - half.y};
    if (rect.Max().x + size.x < screenMax.x) return {rect.Max().x + half.x, top - half.y};
    return {x, rect.y - half.y};
}

}  // namespace

void TooltipService::Describe(Type<TooltipService>& type) {
    type.Field("_tooltipTemplateGuid", &TooltipService::_tooltipTemplateGuid)
        .Field("_showDuration", &TooltipService::_showDuration);
}

Task<> TooltipService::InitializeAsync() {
    const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_tooltipTemplateGuid);
    _tooltipTemplate = source->GetComponent<Tooltip>();
}

Task<> TooltipService::ShowAsync(Ref<ITooltipController> controller) {
    try {
        co_await InitializeAsync();
    } catch (...) {
        Log::Exception<TooltipService>();
    }
    // An element that went away during the load would never release its tooltip.
    if (!controller || !controller->RectTransform()->IsActiveAndEnabled()) co_return;
    // Done after the load, so the old tooltip stays until the new one can replace it. This also
    // removes the old update call before a new one is added.
    DisposeTooltip();

    const Ref<UiRect> element = controller->RectTransform();
    // The element is passed along as the parent, which is why the position below is given in its
    // local space.
    _tooltip = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_tooltipTemplate, element->GetSceneObject());
    _tooltip->SetText(controller->Text());
    // SetText has to come first, because it sets the size that is read here.
    _tooltip->GetSceneObject()->SetLocalPosition({PlaceBeside(*element, _tooltip->GetRect()->SizeDelta()), 0});
    _tooltip->FadeIn();
    _controller = controller;
    _positionStart = element->Position();
    // Shown at 10 with a duration of 3, the tooltip is due from 13 on, but not before the pointer
    // is up.
    _hideTime = Toolbox::Get<ITimeService>()->Time() + _showDuration;
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void TooltipService::OnUpdate(float /*deltaTime*/) {
    // With the element or the box gone there is nothing to fade, so the rest is cleaned up at
    // once.
    if (!_controller || !_tooltip) return DisposeTooltip();
    const bool isDue = Toolbox::Get<ITimeService>()->Time() >= _hideTime && _controller->IsPointerUp();
    // Movement closes the tooltip even while the pointer is down. The limit is squared, so it
    // equals a distance of about 0.03.
    if (isDue || SquaredLength(_controller->RectTransform()->Position() - _positionStart) > kHideSqrDistance)
        HideTooltip(_controller);
}

void TooltipService::HideTooltip(Ref<ITooltipController> controller) {
    // The flag is set only if the earlier checks pass. It keeps the calls that OnUpdate repeats
    // during the fade from starting it again.
    if (controller != _controller || !_tooltip || std::exchange(_isFadingOut, true)) return;
    _tooltip->FadeOut({this, &TooltipService::DisposeTooltip});
}

void TooltipService::DisposeTooltip() {
    _isFadingOut = false;
    // OnUpdate also comes here when _controller already tests empty. Asking for its identity
    // instead lets the update call be removed in that case too.
    if (std::exchange(_controller, {}).Identity()) Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
    // The member is emptied first, so a second call finds no tooltip and does not recycle it
    // twice.
    const Ref<Tooltip> tooltip = std::exchange(_tooltip, {});
    if (!tooltip) return;
    tooltip->Dispose();
    Toolbox::Get<IPoolingService>()->RecycleObject(_tooltipTemplate, tooltip);
}

}  // namespace VEK::Pelora

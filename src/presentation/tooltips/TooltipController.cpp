/*
 * Connects a UI element to the tooltip service. A press asks for the tooltip, while a release is
 * only recorded, and the service reads that record when it decides whether to close.
 */
#include "presentation/api/TooltipController.h"
#include "app/api/Toolbox.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void TooltipController::Describe(Type<TooltipController>& type) {
    type.Field("_localizationKey", &TooltipController::_localizationKey).Shorthand("_localizationKey");
}

void TooltipController::OnCreated() {
    UiComponent::OnCreated();
    _tooltipService = Toolbox::Get<ITooltipService>();
    SetText(_localizationKey);
}

void TooltipController::SetText(const Ref<LocalizationKey>& localizationKey) {
    // A null key keeps the present text.
    if (localizationKey) _text = Toolbox::Get<ILocalizationService>()->Text(localizationKey);
}

void TooltipController::OnPointerDown(const PointerEvent& /*event*/) {
    if (_tooltipService) _tooltipService->ShowTooltip(this);
    // While this is false the service does not close the tooltip for its age.
    _isPointerUp = false;
}

void TooltipController::OnPointerUp(const PointerEvent& /*event*/) {
    _isPointerUp = true;
}

void TooltipController::Dispose() {
    // The service ignores this unless the current tooltip belongs to this controller.
    if (_tooltipService) _tooltipService->HideTooltip(this);
    _isPointerUp = false;
}

}  // namespace VEK::Pelora

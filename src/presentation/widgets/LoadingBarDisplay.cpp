/*
 * SetProgress only stores a clamped target; each frame OnFrame closes part of the gap to it and
 * redraws the fill and the percentage.
 */
#include "presentation/widgets/LoadingBarDisplay.h"
#include "engine/core/Clock.h"
#include "engine/system/CompositeFormat.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

void LoadingBarDisplay::Describe(Type<LoadingBarDisplay>& type) {
    type.Field("fillTransform", &LoadingBarDisplay::fillTransform)
        .Field("progressTextfield", &LoadingBarDisplay::progressTextfield)
        .Field("descriptionTextfield", &LoadingBarDisplay::descriptionTextfield)
        .Field("createTextFieldsIfNeeded", &LoadingBarDisplay::createTextFieldsIfNeeded)
        .Field("fillInRatePerSecond", &LoadingBarDisplay::fillInRatePerSecond);
}

void LoadingBarDisplay::SetProgressDescription(const std::string& description) {
    if (descriptionTextfield) descriptionTextfield->SetText(description);
}

void LoadingBarDisplay::OnFrame() {
    const float remaining = _targetProgress - _currentProgress;
    // Also true when the target drops below the current value, so the bar then stays put. With
    // target 1, steps stop once 0.9 is reached. At rate 1 and frames of 0.1 seconds, 0 goes to 0.1
    // and then to 0.19.
    if (remaining <= kMinProgressDifference) return;
    // A long frame must not carry it past the target.
    _currentProgress += remaining * Clamp01(Clock::DeltaTime() * fillInRatePerSecond);
    fillTransform->SetAnchorMax({_currentProgress, fillTransform->AnchorMax().y});
    if (progressTextfield) progressTextfield->SetText(FormatComposite("{0:P0}", {_currentProgress}));
}

}  // namespace VEK::Pelora

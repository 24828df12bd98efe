/*
 * Shows progress by moving the fill's maximum x anchor, at most to 1, and hides the fill at 0 or
 * below, where the anchor keeps its last value.
 */
#include "presentation/api/ProgressBar.h"
#include "engine/ui/UiRect.h"

namespace VEK::Pelora {

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("_fillTransform", &ProgressBar::_fillTransform).Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float progress) {
    _fillTransform->GetSceneObject()->SetActive(progress > 0);
    if (progress > 0) _fillTransform->SetAnchorMax({Clamp01(progress), _fillTransform->AnchorMax().y});
}

}  // namespace VEK::Pelora

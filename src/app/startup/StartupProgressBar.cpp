/*
 * Polls the start-up walk each frame and passes its step and description to the loading bar, if
 * the scene has one.
 */
#include "app/startup/StartupProgressBar.h"

#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

void StartupProgressBar::Describe(Type<StartupProgressBar>& type) {
    type.Field("_loadingBarShare", &StartupProgressBar::_loadingBarShare)
        .Field("_resetOnStart", &StartupProgressBar::_resetOnStart)
        .Field("_startupInitializer", &StartupProgressBar::_startupInitializer);
}

void StartupProgressBar::OnStarted() {
    if (const auto bar = Scenes::Get().FindWithTag("LoadingBar"))
        loadingBarDisplay = bar->GetComponent<IInitialLoadingBar>();
    if (!_resetOnStart || !loadingBarDisplay) return;
    loadingBarDisplay->SetProgress(0);
    loadingBarDisplay->SetProgressDescription("");
}

void StartupProgressBar::OnFrame() {
    const int step = _startupInitializer->CurrentProgressStep();
    // Stores the new step even without a bar, and updates the bar only when the step has changed.
    if (std::exchange(displayedProgressStep, step) == step || !loadingBarDisplay) return;
    // The lower bound of 1 avoids a division by zero for an empty tree. With a share of 0.2 to
    // 0.8, step 5 of 10 shows 0.5.
    const float done =
        static_cast<float>(step) / static_cast<float>(std::max(_startupInitializer->TotalProgressSteps(), 1));
    loadingBarDisplay->SetProgress(_loadingBarShare.x + done * (_loadingBarShare.y - _loadingBarShare.x));
    loadingBarDisplay->SetProgressDescription(_startupInitializer->CurrentDescription());
}

}  // namespace VEK::Pelora

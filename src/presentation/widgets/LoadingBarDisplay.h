#pragma once

#include "engine/scene/Component.h"
#include "presentation/api/IInitialLoadingBar.h"

namespace Engine {
class Label;
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

/// Eases towards the progress it is given. It never moves back, and rests a little short.
class LoadingBarDisplay : public Component, public IInitialLoadingBar {
public:
    static constexpr float kMinProgressDifference = 0.1f;

    static void Describe(Type<LoadingBarDisplay>& type);

    void SetProgress(float progress) override { _targetProgress = Clamp01(progress); }
    void SetProgressDescription(const std::string& description) override;

private:
    void OnFrame() override;

    Ref<UiRect> fillTransform;
    Ref<Label> progressTextfield;
    Ref<Label> descriptionTextfield;
    /// For authoring tools.
    bool createTextFieldsIfNeeded = false;
    float fillInRatePerSecond = 1;

    float _currentProgress = 0;
    float _targetProgress = 0;
};

}  // namespace VEK::Pelora

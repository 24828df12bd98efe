#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

class IProgressBar : public Interface {
public:
    virtual void SetProgress(float progress) = 0;
};

/// Stretches a fill from the left of its parent, and hides it at 0 or below.
class ProgressBar : public Component, public IProgressBar {
public:
    static void Describe(Type<ProgressBar>& type);

    void SetProgress(float progress) override;

private:
    Ref<UiRect> _fillTransform;
};

}  // namespace VEK::Pelora

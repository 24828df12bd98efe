#pragma once

#include "app/api/Pelora.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/UiComponent.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// The pooled box of a tooltip. Its object also has a canvas group.
class Tooltip : public UiComponent {
public:
    static void Describe(Type<Tooltip>& type);

    /// Sizes the box to the text.
    void SetText(std::string text);
    void FadeIn(Callback<> callback = nullptr) { Fade(1, std::move(callback)); }
    void FadeOut(Callback<> callback = nullptr) { Fade(0, std::move(callback)); }
    void Dispose();

private:
    void Fade(float alpha, Callback<> callback);

    Ref<Label> _text;
    float _fadeDuration = 0.1f;
    Vector2 _padding{50, 20};
    Vector2 _minSize{112, 112};

    Tween _tween;
};

}  // namespace VEK::Pelora

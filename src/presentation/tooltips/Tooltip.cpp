/*
 * Fits a tooltip's box to its text and fades it through the alpha of its canvas group. One tween
 * member serves both directions, so a new fade replaces the running one.
 */
#include "presentation/tooltips/Tooltip.h"
#include <glm/common.hpp>
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

namespace VEK::Pelora {

void Tooltip::Describe(Type<Tooltip>& type) {
    type.Field("_text", &Tooltip::_text)
        .Field("_fadeDuration", &Tooltip::_fadeDuration)
        .Field("_padding", &Tooltip::_padding)
        .Field("_minSize", &Tooltip::_minSize);
}

void Tooltip::SetText(std::string text) {
    _text->SetText(std::move(text));
    // The layout has to be current before RenderedSize is read below.
    Ui::UpdateLayout();
    // With the default padding and minimum, a text of 200 by 30 needs 300 by 70 and gets 300 by
    // 112.
    GetRect()->SetSizeDelta(glm::max(_text->RenderedSize() + _padding * 2.0f, _minSize));
}

void Tooltip::Fade(float alpha, Callback<> callback) {
    _tween.Kill();
    _tween =
        TweenProperty(GetComponent<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, _fadeDuration)
            .OnComplete(std::move(callback));
}

void Tooltip::Dispose() {
    _tween.Kill();
    GetComponent<CanvasGroup>()->SetAlpha(0);
}

}  // namespace VEK::Pelora

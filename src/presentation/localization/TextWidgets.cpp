/*
 * Two components for labels: one writes localized texts into a list of labels when it starts, the
 * other fits a rectangle around a label whenever its layout changes. The second listens from being
 * enabled until being disabled.
 */
#include "presentation/localization/TextWidgets.h"

#include <fmt/core.h>

#include "app/api/Toolbox.h"
#include "engine/ui/Ui.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("_textfields", &LocalizedText::_textfields)
        .Field("_localizationKeys", &LocalizedText::_localizationKeys)
        .Check(&LocalizedText::Validate);
}

bool LocalizedText::IsAssetValid(std::string& errorEncountered) {
    // Labels and keys are paired by index, so the lists must be equally long; two empty lists
    // pass.
    if (_textfields.size() == _localizationKeys.size()) return true;
    errorEncountered = fmt::format("{0}({1}) must match length of {2}({3})", "_textfields", _textfields.size(),
                                   "_localizationKeys", _localizationKeys.size());
    return false;
}

void LocalizedText::OnStarted() {
    const auto localization = Toolbox::Get<ILocalizationService>();
    // The shorter list sets the end, so three labels with two keys fill the first two and leave
    // the third alone.
    for (std::size_t i = 0; i < std::min(_textfields.size(), _localizationKeys.size()); ++i) {
        _textfields[i]->SetText(localization->Text(_localizationKeys[i]));
    }
}

void ResizeToFitText::Describe(Type<ResizeToFitText>& type) {
    type.Field("_sourceTextField", &ResizeToFitText::_sourceTextField)
        .Field("_matchHeight", &ResizeToFitText::_matchHeight)
        .Field("_matchWidth", &ResizeToFitText::_matchWidth)
        .Field("_widthMargin", &ResizeToFitText::_widthMargin)
        .Field("_heightMargin", &ResizeToFitText::_heightMargin)
        .Field("_minLimits", &ResizeToFitText::_minLimits)
        .Field("_maxLimits", &ResizeToFitText::_maxLimits)
        .Field("_rectTransform", &ResizeToFitText::_rectTransform);
}

void ResizeToFitText::OnEnabled() {
    if (!_sourceTextField) return;
    // OnDisabled removes this same pair of object and method, so the two must stay alike.
    _sourceTextField->layoutChanged.Add({this, &ResizeToFitText::OnLayoutDirty});
    // An assigned rectangle is kept; otherwise the one on this component's own object is used.
    if (!_rectTransform) _rectTransform = UiRect::Of(GetSceneObject());
    StartResize();
}

void ResizeToFitText::OnDisabled() {
    if (_sourceTextField) _sourceTextField->layoutChanged.Remove({this, &ResizeToFitText::OnLayoutDirty});
}

void ResizeToFitText::StartResize() {
    // The layout is brought up to date first, because the size is read from the rendered text.
    Ui::UpdateLayout();
    const Vector2 wanted = _sourceTextField->RenderedSize() + Vector2(_widthMargin, _heightMargin);
    // The upper limit is applied last, so it wins if the limits cross. With the default margins
    // and limits, a text of 80 by 20 wants 130 by 40 and gets 130 by 50.
    const Vector2 limited = glm::min(glm::max(wanted, _minLimits), _maxLimits);
    const Vector2 current = _rectTransform->Size();
    // A side that is not matched keeps its current length.
    _rectTransform->SetSize({_matchWidth ? limited.x : current.x, _matchHeight ? limited.y : current.y});
}

}  // namespace VEK::Pelora

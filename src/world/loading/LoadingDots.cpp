/*
 * Steps a label through a base text and a growing tail of added characters. `OnCreated` fixes the
 * base text and the layout, and `OnFrame` then advances one step whenever the set time has passed.
 */
#include "world/loading/LoadingDots.h"

#include "app/api/Toolbox.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void LoadingDots::Describe(Type<LoadingDots>& type) {
    type.Field("_loadingKey", &LoadingDots::_loadingKey)
        .Field("_addSpeed", &LoadingDots::_addSpeed)
        .Field("_addChar", &LoadingDots::_addChar)
        .Field("_addNumber", &LoadingDots::_addNumber)
        .Field("_alignMidlineLeft", &LoadingDots::_alignMidlineLeft);
}

void LoadingDots::OnCreated() {
    _text = GetComponent<Label>();
    // Without a localization service the base stays "Loading".
    if (const auto localization = Toolbox::Get<ILocalizationService>()) _base = localization->Text(_loadingKey);
    _text->SetText(_base);
    if (!_alignMidlineLeft) return;
    UiRect::Of(GetSceneObject())->SetSize(Axis::Horizontal, _text->PreferredSize(_base).x);
    _text->SetAlignment(Alignment::Left);
}

void LoadingDots::OnFrame() {
    if (Clock::Time() < _addTime) return;
    _addTime = Clock::Time() + _addSpeed;
    // With `_addNumber` 3 the count runs 1, 2, 3, 0, so a cycle has four steps, one of them bare.
    _count = _count < _addNumber ? _count + 1 : 0;
    _text->SetText(_count == 0 ? _base : _text->Text() + _addChar);
}

}  // namespace VEK::Pelora

/*
 * Shows XP within a level as a fill bar, a text and an anchor that travels with the fill.
 * SetXpValue() works out a start and a target amount and draws the start; AnimateFillBar() then
 * tweens towards the target, optionally with pellets flying in from a source. The fill and the
 * anchor have a tween each, while the text follows from the fill tween's update callback. On
 * completion the target becomes the new start, so the two calls can be repeated for the next gain.
 */
#include "presentation/hud/HudXpPanel.h"
#include <algorithm>
#include <cmath>
#include "app/api/BezierCurve.h"
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {
namespace {

// The cast drops the fraction: from 100 to 103 at 0.5 gives 101.
std::int64_t Between(std::int64_t from, std::int64_t to, double fraction) {
    return static_cast<std::int64_t>(static_cast<double>(from) + fraction * static_cast<double>(to - from));
}

}  // namespace

void HudXpPanel::Describe(Type<HudXpPanel>& type) {
    type.Base<AUiViewNew>()
        .Field("_barImage", &HudXpPanel::_barImage)
        .Field("_fillEaseMode", &HudXpPanel::_fillEaseMode)
        .Field("_proportionalLocaKey", &HudXpPanel::_proportionalLocaKey)
        .Field("_emptyAnchor", &HudXpPanel::_emptyAnchor)
        .Field("_fullAnchor", &HudXpPanel::_fullAnchor)
        .Field("_currentAnchor", &HudXpPanel::_currentAnchor)
        .Field("_fillText", &HudXpPanel::_fillText)
        .Field("_debounceTextUpdateTime", &HudXpPanel::_debounceTextUpdateTime)
        .Field("_pelletInputToOutputCurveMapping", &HudXpPanel::_pelletInputToOutputCurveMapping)
        .Field("_pelletOutputAmount", &HudXpPanel::_pelletOutputAmount)
        .Field("_bezierCurve", &HudXpPanel::_bezierCurve)
        .Field("_followBezierCurve", &HudXpPanel::_followBezierCurve)
        .Field("_xpParticleSystem", &HudXpPanel::_xpParticleSystem)
        .Field("_flashParticleSystem", &HudXpPanel::_flashParticleSystem)
        .Field("_barParticleSystem", &HudXpPanel::_barParticleSystem)
        .Field("_barParticleBurst", &HudXpPanel::_barParticleBurst);
}

void HudXpPanel::OnCreated() {
    // The pellets fly in the world, so they must not take the canvas's scale.
    const Ref<SceneObject> pellets = _xpParticleSystem->GetSceneObject();
    // Keeping the local placement leaves the local scale as authored; position and rotation are
    // then reset.
    pellets->SetParent(nullptr, Keep::LocalPlacement);
    pellets->SetPosition({});
    pellets->SetRotation({});
}

void HudXpPanel::OnDestroyed() {
    // Out of the panel's tree since it woke, so it would outlive the panel.
    if (_xpParticleSystem) _xpParticleSystem->GetSceneObject()->Destroy();
}

void HudXpPanel::SetXpValue(std::int64_t newXpValue, std::int64_t xpGainValue, std::int64_t minXpValue,
                            std::int64_t maxXpValue) {
    _minAmount = minXpValue;
    // On the last level the new value is its own maximum. With 500 XP, a gain of 50 and a minimum
    // of 400, the bar goes from 0.5 to 1.
    _maxAmount = maxXpValue > 0 ? maxXpValue : newXpValue;
    _finalAmount = std::min(newXpValue, _maxAmount);
    // Without a gain the bar starts from the stored start amount, which after a finished animation
    // is the last target.
    const std::int64_t start = xpGainValue > 0 ? newXpValue - xpGainValue : _initialAmount;
    // Keeps the start within this level. A new value of 130 with a gain of 50 and a minimum of 100
    // would start at 80, so it is raised to 100 and the bar starts empty.
    _initialAmount = std::max(_minAmount, std::min(start, _finalAmount));
    // A tween still running would overwrite what ShowAmount() draws.
    _tween.Kill();
    _anchorTween.Kill();
    ShowAmount(_initialAmount);
}

void HudXpPanel::AnimateFillBar(float animationSeconds, const Ref<SceneObject>& sourceTransformValue) {
    if (_initialAmount >= _finalAmount) return;
    float delay = 0;
    if (sourceTransformValue) {
        _bezierCurve->SetControlPoint1(sourceTransformValue);
        // A pellet's flight lasts its lifetime, so the bar is held back until the first one lands.
        delay = _xpParticleSystem->StartLifetime();
        BeginPelletAnimation(animationSeconds, delay);
    }
    _tween = TweenProperty(_barImage, &Image::FillAmount, &Image::SetFillAmount, Percentage(), animationSeconds)
                 .SetDelay(delay)
                 .SetEase(_fillEaseMode)
                 .OnUpdate({this, &HudXpPanel::OnTweenUpdate})
                 .OnComplete({this, &HudXpPanel::OnTweenCompleted});
    // Uses the same duration, delay and ease as the fill, or the anchor would drift from the bar's
    // edge.
    _anchorTween = TweenLocalPosition(_currentAnchor, GetLocalAnchorPositionFor(Percentage()), animationSeconds)
                       .SetDelay(delay)
                       .SetEase(_fillEaseMode);
}

// With the default mapping of 50 and 200, a gain of 100 reads the curve at 0.5; a curve value of
// 0.3 there gives 15 pellets. Gains above 200 read it at 1. Rounding up turns even a tiny positive
// curve value into one pellet.
int HudXpPanel::CalculatePelletOutput(int amountDesiredToSpawn) const {
    const float input = std::min(1.0f, static_cast<float>(amountDesiredToSpawn) / _pelletInputToOutputCurveMapping.y);
    return TruncateToInt(std::ceil(_pelletOutputAmount.Evaluate(input) * _pelletInputToOutputCurveMapping.x));
}

float HudXpPanel::GetPercentageFor(double amount) const {
    // A span of at least 1 avoids dividing by zero when both limits are equal.
    const auto span = static_cast<double>(std::max<std::int64_t>(_maxAmount - _minAmount, 1));
    return static_cast<float>((amount - static_cast<double>(_minAmount)) / span);
}

// Changes just the target and draws nothing; UpdateEditorValues() shows it.
void HudXpPanel::SetPercentage(float percentage) {
    _finalAmount = Between(_minAmount, _maxAmount, percentage);
}

void HudXpPanel::ShowAmount(std::int64_t amount) {
    const float percentage = GetPercentageFor(static_cast<double>(amount));
    UpdateText(amount);
    UpdateFillBar(percentage);
    UpdateAnchorPosition(percentage);
}

void HudXpPanel::UpdateFillBar(float percentage) {
    _barImage->SetFillAmount(percentage);
}

void HudXpPanel::UpdateText(std::int64_t currentAmount) {
    _fillText->SetText(Toolbox::Get<ILocalizationService>()->Text(_proportionalLocaKey, {currentAmount, _maxAmount}));
}

void HudXpPanel::UpdateAnchorPosition(float percentage) {
    _currentAnchor->SetLocalPosition(GetLocalAnchorPositionFor(percentage));
}

Vector3 HudXpPanel::GetLocalAnchorPositionFor(float percentage) const {
    // An offset from the empty anchor, not a position: with anchors at x 10 and 210, a quarter
    // gives 50.
    return (_fullAnchor->LocalPosition() - _emptyAnchor->LocalPosition()) * percentage;
}

void HudXpPanel::OnTweenUpdate() {
    const float now = Toolbox::Get<ITimeService>()->Time();
    // Limits how often the text is rebuilt. After an update at 2.0 s with the default 0.1 s, one
    // at 2.05 s is skipped; OnTweenCompleted() writes the exact final amount.
    if (now <= _nextUpdateTextTime) return;
    _nextUpdateTextTime = now + _debounceTextUpdateTime;
    UpdateText(Between(_initialAmount, _finalAmount, _tween.ElapsedFraction()));
}

void HudXpPanel::OnTweenCompleted() {
    _initialAmount = _finalAmount;
    ShowAmount(_finalAmount);
}

Task<> HudXpPanel::BeginPelletAnimation(float totalSeconds, float particleLifetime) {
    const RunTicket play = _lastParticlePlayId.Begin();
    int count = CalculatePelletOutput(TruncateToInt(static_cast<double>(_finalAmount - _initialAmount)));
    if (count <= 0) co_return;
    // Spreads the pellets over the fill time: 20 pellets in 2 seconds leave 100 ms between them.
    const int spacing = TruncateToInt(1000 / (static_cast<float>(count) / totalSeconds));
    const int lifetime = TruncateToInt(particleLifetime * 1000);

    _followBezierCurve->SetEnabled(true);
    // The wait below can outlast this play or the panel, so everything is checked again before the
    // next pellet.
    while (count > 0 && _lastParticlePlayId.IsCurrent(play) && !IsDestroyed() && _xpParticleSystem) {
        _xpParticleSystem->Emit(1);
        // The last pellet's burst is left to the awaited call after the loop, which keeps the
        // curve follower enabled until that pellet has landed.
        if (--count == 0) break;
        EmitXpBarInMillis(lifetime);
        co_await Delay(spacing);
    }
    co_await EmitXpBarInMillisAsync(lifetime);
    // A newer play still needs the follower, so an outdated one leaves it on.
    if (_lastParticlePlayId.IsCurrent(play) && _followBezierCurve) _followBezierCurve->SetEnabled(false);
}

Task<> HudXpPanel::EmitXpBarInMillisAsync(int particleLifetimeMillis) {
    co_await Delay(particleLifetimeMillis);
    if (IsDestroyed()) co_return;
    _barParticleSystem->Emit(TruncateToInt(Random::Range(_barParticleBurst.x, _barParticleBurst.y)));
    _flashParticleSystem->Emit(1);
}

bool HudXpPanel::IsFillMethodWrong() const {
    // A panel with no bar image set does not count as wrong here.
    return _barImage && _barImage->GetFillMethod() != FillMethod::Horizontal;
}

bool HudXpPanel::IsAssetValid(std::string& errorEncountered) {
    errorEncountered = IsFillMethodWrong() ? kFillMethodError : "";
    return errorEncountered.empty();
}

}  // namespace VEK::Pelora

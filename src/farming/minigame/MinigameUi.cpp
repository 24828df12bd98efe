/*
 * Swings a pendulum over an arc of coloured bars and turns taps into progress, a loss or a win.
 * StartMinigame builds the bars from pooled images and joins the update service; each update moves
 * the pendulum, finds the bar beneath it and, on a tap, rolls for that bar. A roll ends in
 * OnComplete or in OnMove, and the listener decides when to pause and resume. Pausing leaves the
 * update service altogether.
 */
#include "farming/minigame/MinigameUi.h"

#include <algorithm>
#include <cmath>

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "presentation/api/ISoundMappingService.h"
#include "presentation/api/ProgressBar.h"

namespace VEK::Pelora {
namespace {

void TurnClockwise(SceneObject& object, float turns) {
    object.SetLocalEulerAngles({0, 0, turns * -360});
}

}  // namespace

void MinigameUi::Describe(Type<MinigameUi>& type) {
    type.Base<AUiViewNew>()
        .Field("_template", &MinigameUi::_template)
        .Field("_barsParent", &MinigameUi::_barsParent)
        .Field("_pendulum", &MinigameUi::_pendulum)
        .Field("_pendulumPadding", &MinigameUi::_pendulumPadding)
        .Field("_progressBar", &MinigameUi::_progressBar)
        .Field("_baseRange", &MinigameUi::_baseRange)
        .Field("_barHitPadding", &MinigameUi::_barHitPadding);
}

void MinigameUi::Show(Vector3 position) {
    GetSceneObject()->SetPosition(position);
    GetSceneObject()->SetActive(true);
}

void MinigameUi::StartMinigame(const MinigameProperties& properties) {
    // Returns the images of an earlier game to the pool before new ones are taken.
    Dispose();
    SetPaused(false);
    _pendulumSpeed = properties.PendulumSpeed;
    RandomizePendulumProgress();
    TurnPendulum();
    _progress = 0;
    // The progress bar shows what is left, so it starts full and empties as progress grows.
    _progressBar->SetProgress(1);
    _progressBar->GetSceneObject()->SetActive(!properties.HideProgressBar);
    _bars.clear();
    for (const MinigameBarProperties& bar : properties.Bars) _bars.push_back(CreateBar(bar));
}

MinigameUi::MinigameBar MinigameUi::CreateBar(const MinigameBarProperties& properties) {
    const Ref<Image> image = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_template, _barsParent);
    const float arc = _baseRange.y - _baseRange.x;
    image->SetColor(properties.Color);
    // The bar's range is a fraction of the arc. With an arc from 0.25 to 0.75 turns and a range
    // from 0.2 to 0.4, the fill is 0.1 and the image is turned by 0.35.
    image->SetFillAmount(arc * (properties.Range.y - properties.Range.x));
    TurnClockwise(*image->GetSceneObject(), _baseRange.x + arc * properties.Range.x);
    _barInstances.push_back(image);
    return {properties};
}

void MinigameUi::SetPaused(bool isPaused) {
    // Only a real change reaches the update service, so the view is never added twice in a row.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    const auto ticker = Toolbox::Get<IUpdateService>();
    isPaused ? ticker->RemoveUpdateCall(this) : ticker->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void MinigameUi::RandomizePendulumProgress() {
    // Picks a direction as well as a place: 1.5 is the middle of the swing, on the way back.
    _pendulumProgress = Random::Range(0.0f, 2.0f);
}

void MinigameUi::OnUpdate(float deltaTime) {
    if (_isPaused) return;
    // Wraps at the end of a full swing: 1.9 plus a step of 0.2 gives 0.1.
    _pendulumProgress = std::fmod(_pendulumProgress + deltaTime * _pendulumSpeed, 2.0f);
    TurnPendulum();

    const Input& input = Global<Input>();
    const std::size_t touchCount = input.Touches().size();
    // A touch counts when the number of fingers rises, so a held finger taps once.
    const bool isTapped = input.AnyKeyWentDown() || touchCount > _prevTouchCount;
    _prevTouchCount = touchCount;
    // UpdateHits runs with or without a tap, because it also plays the bars' sounds.
    if (MinigameBar* bar = UpdateHits(); bar && isTapped) Roll(*bar);
}

void MinigameUi::TurnPendulum() {
    TurnClockwise(*_pendulum, Lerp(_baseRange.x + _pendulumPadding, _baseRange.y - _pendulumPadding, Phase()));
}

MinigameUi::MinigameBar* MinigameUi::UpdateHits() {
    MinigameBar* topmost = nullptr;
    for (MinigameBar& bar : _bars) {
        const Vector2 range = bar.BarProperties.Range;
        const bool isHit = Phase() > range.x - _barHitPadding && Phase() < range.y + _barHitPadding;
        // Sounds when the pendulum enters the bar and again when it leaves.
        if (std::exchange(bar.Hit, isHit) != isHit && bar.BarProperties.HitAudio)
            Toolbox::Get<ISoundMappingService>()->Play(bar.BarProperties.HitAudio->Id(), Position());
        if (isHit) topmost = &bar;
    }
    return topmost;
}

void MinigameUi::Roll(MinigameBar& bar) {
    const MinigameBarProperties& properties = bar.BarProperties;
    if (const std::vector<float>& risks = properties.FailProbability; !risks.empty()) {
        // Despite its name, FailCount counts rolls. With risks of 0.1 and 0.5, the first tap on
        // this bar risks 0.1, and the second and all later ones 0.5. A bar without risks cannot
        // lose.
        if (risks[std::min(bar.FailCount++, risks.size() - 1)] >= Random::Value()) return Complete(false);
    }
    // The result only chooses the animation: a failed move counts too.
    _progress += properties.ProgressValue;
    _progressBar->SetProgress(1 - _progress);
    if (_progress >= 1) return Complete(true);
    OnMove.Raise(properties.ProgressValue, properties.Result);
}

void MinigameUi::Complete(bool victory) {
    SetPaused(true);
    OnComplete.Raise(victory);
}

Task<> MinigameUi::OnClose() {
    Dispose();
    return CompletedTask();
}

void MinigameUi::Dispose() {
    // The list is emptied as it is read, so a repeated call does not recycle an image twice.
    for (const Ref<Image>& image : std::exchange(_barInstances, {}))
        Toolbox::Get<IPoolingService>()->RecycleObject(_template, image);
    SetPaused(true);
}

}  // namespace VEK::Pelora

/*
 * Fades a loading view in and out by tweening the alpha that a derived class reads and writes.
 * _fadeTween holds the current fade and is killed before the alpha is set directly, so that an old
 * fade cannot overwrite it.
 */
#include "world/loading/AFadingLoadingScreenView.h"

#include "app/api/TaskUtils.h"
#include "engine/core/Global.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace VEK::Pelora {

void AFadingLoadingScreenView::Describe(Type<AFadingLoadingScreenView>& type) {
    type.Field("_fadeInDurationInSeconds", &AFadingLoadingScreenView::_fadeInDurationInSeconds)
        .Field("_fadeOutDurationInSeconds", &AFadingLoadingScreenView::_fadeOutDurationInSeconds)
        .Field("_canvas", &AFadingLoadingScreenView::_canvas);
}

Task<> AFadingLoadingScreenView::PrepareStartAsync() {
    _fadeTween.Kill();
    SetAlpha(0);
    GetSceneObject()->SetActive(true);
    co_return;
}

Task<> AFadingLoadingScreenView::StartAsync() {
    _isActive = true;
    // Outdates the ticket of an EndAsync that is still fading out, which then leaves _isActive
    // true for the new start.
    _starts.Invalidate();
    // The fade lasts as long whatever its frames cost, so the scene that follows may prepare its drawing meanwhile.
    Global<Graphics>().PrepareForScenes(_fadeInDurationInSeconds);
    return FadeAsync(1, _fadeInDurationInSeconds);
}

Task<> AFadingLoadingScreenView::EndAsync(bool skipTransition) {
    const RunTicket start = _starts.Current();
    _fadeTween.Kill();
    if (skipTransition) {
        SetAlpha(0);
    } else {
        co_await FadeAsync(0, _fadeOutDurationInSeconds);
    }
    // The flag stays set through the fade-out and is cleared only if no new start came meanwhile.
    if (_starts.IsCurrent(start)) _isActive = false;
}

Task<> AFadingLoadingScreenView::CleanupAfterTransitionAsync() {
    _fadeTween.Kill(true);
    GetSceneObject()->SetActive(false);
    co_return;
}

void AFadingLoadingScreenView::SetSortOrder(int sortOrder) {
    _canvas->SetSortingOrder(sortOrder);
}

Task<> AFadingLoadingScreenView::FadeAsync(float alpha, float seconds) {
    _fadeTween =
        TweenProperty(this, &AFadingLoadingScreenView::Alpha, &AFadingLoadingScreenView::SetAlpha, alpha, seconds);
    // The wait runs on its own delay, so killing the tween does not cut it short.
    return TaskUtils::DelayAsyncSeconds(seconds);
}

}  // namespace VEK::Pelora

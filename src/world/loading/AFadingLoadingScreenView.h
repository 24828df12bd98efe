/*
 * Declares the fading part of a loading view and leaves the alpha itself to the derived class.
 * _starts lets EndAsync notice a start that came during its fade, so that IsActive stays true for
 * it.
 */
#pragma once

#include "engine/core/RunTicket.h"
#include "engine/tweens/Tween.h"
#include "world/loading/ALoadingScreenView.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace VEK::Pelora {

/// A loading view on one canvas that fades in and out.
class AFadingLoadingScreenView : public ALoadingScreenView {
public:
    static void Describe(Type<AFadingLoadingScreenView>& type);

    Task<> PrepareStartAsync() override;
    Task<> StartAsync() override;
    Task<> EndAsync(bool skipTransition) override;
    Task<> CleanupAfterTransitionAsync() override;
    bool IsActive() const override { return _isActive; }
    void SetSortOrder(int sortOrder) override;

private:
    // Together with SetAlpha this is the property the tween drives, from 0 for transparent to 1
    // for fully covering.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    Task<> FadeAsync(float alpha, float seconds);

    float _fadeInDurationInSeconds = 0;
    float _fadeOutDurationInSeconds = 0;
    Ref<Canvas> _canvas;
    bool _isActive = false;
    Tween _fadeTween;
    RunCounter _starts;
};

}  // namespace VEK::Pelora

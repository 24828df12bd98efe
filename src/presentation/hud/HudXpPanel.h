#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/RunTicket.h"
#include "engine/tweens/Tween.h"
#include "presentation/api/APlainView.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace VEK::Pelora {

class BezierCurve;
class ParticleFollowBezierCurve;

/// The bar that shows the player's progress within a level. Its template's graph drives it.
class HudXpPanel : public APlainView {
public:
    static constexpr const char* kFillMethodError = "Please set fill method to Horizontal";

    static void Describe(Type<HudXpPanel>& type);

    /// Shows the amount before a change, and remembers where it leads. A maximum of 0 or less is the last level.
    void SetXpValue(std::int64_t newXpValue, std::int64_t xpGainValue, std::int64_t minXpValue,
                    std::int64_t maxXpValue);
    /// With a source, pellets fly from it, and the bar starts when the first arrives.
    void AnimateFillBar(float animationSeconds, const Ref<SceneObject>& sourceTransformValue);
    int CalculatePelletOutput(int amountDesiredToSpawn) const;
    /// Not clamped.
    float GetPercentageFor(double amount) const;

    // For authoring tools.
    bool IsAssetValid(std::string& errorEncountered) override;
    bool IsFillMethodWrong() const;
    float Percentage() const { return GetPercentageFor(static_cast<double>(_finalAmount)); }
    void SetPercentage(float percentage);
    void UpdateEditorValues() { ShowAmount(_finalAmount); }
    void TestPelletOutput(int input, int& output) const { output = CalculatePelletOutput(input); }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowAmount(std::int64_t amount);
    void UpdateFillBar(float percentage);
    void UpdateText(std::int64_t currentAmount);
    void UpdateAnchorPosition(float percentage);
    Vector3 GetLocalAnchorPositionFor(float percentage) const;
    void OnTweenUpdate();
    void OnTweenCompleted();

    Task<> BeginPelletAnimation(float totalSeconds, float particleLifetime);
    Task<> EmitXpBarInMillisAsync(int particleLifetimeMillis);
    void EmitXpBarInMillis(int particleLifetimeMillis) { EmitXpBarInMillisAsync(particleLifetimeMillis); }

    Ref<Image> _barImage;
    Ease _fillEaseMode = Ease::OutSine;
    Ref<LocalizationKey> _proportionalLocaKey;
    Ref<SceneObject> _emptyAnchor;
    Ref<SceneObject> _fullAnchor;
    Ref<SceneObject> _currentAnchor;
    Ref<Label> _fillText;
    float _debounceTextUpdateTime = 0.1f;
    /// The most pellets (x), and the gain at which the curve's input reaches 1 (y).
    Vector2 _pelletInputToOutputCurveMapping{50, 200};
    AnimationCurve _pelletOutputAmount;
    Ref<BezierCurve> _bezierCurve;
    Ref<ParticleFollowBezierCurve> _followBezierCurve;
    Ref<ParticleSystem> _xpParticleSystem;
    Ref<ParticleSystem> _flashParticleSystem;
    Ref<ParticleSystem> _barParticleSystem;
    Vector2 _barParticleBurst{10, 20};

    RunCounter _lastParticlePlayId;
    std::int64_t _minAmount = 0;
    std::int64_t _maxAmount = 0;
    std::int64_t _initialAmount = 0;
    std::int64_t _finalAmount = 0;
    Tween _tween;
    Tween _anchorTween;
    float _nextUpdateTextTime = 0;
};

}  // namespace VEK::Pelora

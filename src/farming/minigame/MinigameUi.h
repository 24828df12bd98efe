#pragma once

#include "app/api/IUpdateService.h"
#include "farming/api/MinigameProperties.h"
#include "presentation/api/AUiViewNew.h"

namespace Engine {
class Image;
}

namespace VEK::Pelora {

class ProgressBar;

/// The pendulum over its arc of bars. It reads the taps and keeps the score.
class MinigameUi : public AUiViewNew, public IUpdateCallback {
public:
    static void Describe(Type<MinigameUi>& type);

    /// How far beyond either end of a bar a tap still hits it, unless the view sets its own.
    static constexpr float kDefaultBarHitPadding = 0.02f;

    void Show(Vector3 position);
    void StartMinigame(const MinigameProperties& properties);
    bool Paused() const { return _isPaused; }
    void SetPaused(bool isPaused);
    void Complete(bool victory);
    void CancelMiniGame() { Complete(false); }
    void RandomizePendulumProgress();
    /// Where the pendulum is: 0 and 1 are the two ends of its swing.
    float Phase() const { return _pendulumProgress <= 1 ? _pendulumProgress : 2 - _pendulumProgress; }

    void OnUpdate(float deltaTime) override;
    Task<> OnClose() override;

    /// After a hit that did not end the game, with the progress that it added.
    Signal<float, MinigameMoveResult> OnMove;
    /// With whether the game was won.
    Signal<bool> OnComplete;

private:
    struct MinigameBar {
        MinigameBarProperties BarProperties;
        std::size_t FailCount = 0;
        /// The pendulum is over it.
        bool Hit = false;
    };

    MinigameBar CreateBar(const MinigameBarProperties& properties);
    void TurnPendulum();
    /// The last of the bars under the pendulum, if any.
    MinigameBar* UpdateHits();
    void Roll(MinigameBar& bar);
    void Dispose();

    Ref<Image> _template;
    Ref<SceneObject> _barsParent;
    Ref<SceneObject> _pendulum;
    float _pendulumSpeed = 1;
    /// Keeps the pendulum inside the arc's ends.
    float _pendulumPadding = 0.005f;
    Ref<ProgressBar> _progressBar;
    /// The arc from x to y, in turns clockwise.
    Vector2 _baseRange{0};
    float _barHitPadding = kDefaultBarHitPadding;

    std::vector<Ref<Image>> _barInstances;
    std::vector<MinigameBar> _bars;
    /// Out from 0 to 1, and back from 1 to 2.
    float _pendulumProgress = 0;
    std::size_t _prevTouchCount = 0;
    float _progress = 0;
    bool _isPaused = true;
};

}  // namespace VEK::Pelora

#pragma once

#include <optional>

#include "engine/core/RunTicket.h"
#include "farming/minigame/IMinigameService.h"
#include "world/api/InputBlock.h"

namespace Engine {
class Animator;
}

namespace VEK::Pelora {

class MinigameUi;
class TemporaryToolHolder;

class MinigameService final : public Component, public IMinigameService {
public:
    static void Describe(Type<MinigameService>& type);

    Task<MiniGameResult> PlayMiniGameAsync(Ref<MinigameProperties> properties, CancellationToken token) override;
    std::string Initialize() override { return ""; }
    std::string Description() const override { return "MinigameService"; }
    bool enabled() const override { return IsEnabled(); }

private:
    Task<> SetUpAsync(Ref<TemporaryToolHolder> toolHolder);
    Task<> OnMove(float progressValue, MinigameMoveResult result);
    Task<> OnComplete(bool victory);
    Task<> PlayAnimationAsync(int triggerId, const char* clipName);
    void ShowText(const Ref<LocalizationKey>& key) const;
    void OnAnimationEvent(Ref<ScriptableAnimationEvent> animationEvent);
    void CloseView();
    /// Undoes as much of the set-up as was done.
    void Dispose();

    std::string _minigameUiGuid;

    // Of the game in progress.
    Ref<MinigameProperties> _properties;
    std::optional<InputBlock> _inputBlock;
    CompletionSource<bool> _taskCompletionSource;
    Ref<MinigameUi> _miniGameUi;
    Ref<Animator> _animator;
    Ref<AnimationEventHandler> _animationEventHandler;
    Owned<AnimatorController> _defaultRuntimeAnimatorController;
    /// A run lasts from the first swing until the game's end begins.
    RunCounter _swings;
};

/// Makes the service from its template and registers it.
class MinigameServiceInitializer final : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<MinigameServiceInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _serviceTemplate;
};

}  // namespace VEK::Pelora

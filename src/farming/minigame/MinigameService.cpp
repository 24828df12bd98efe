/*
 * Runs one minigame at the player's character and gives its outcome to the caller as a task.
 * PlayMiniGameAsync prepares the tool, the animator and the view, starts the view, then waits for
 * an outcome or a cancellation. From there the view drives the game through two signals: OnMove
 * plays the animation of a hit, and OnComplete plays the ending, tears everything down and sets
 * the result. The fields describe a single game, and the run counter tells code that resumes after
 * an await whether that game is still being played. An initializer puts the service itself into
 * the toolbox.
 */
#include "farming/minigame/MinigameService.h"

#include "app/api/AnimatorIds.h"
#include "app/api/Log.h"
#include "app/api/TaskUtils.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "farming/minigame/MinigameUi.h"
#include "presentation/api/ISoundMappingService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/IWorldTextService.h"
#include "presentation/api/Localize.h"
#include "world/api/ISceneService.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {
namespace {

constexpr int kInvalidSoundId = -1;
constexpr float kTextHeight = 3;
constexpr int kCancellationPollMilliseconds = 10;

// The token is polled, so a cancellation is noticed one poll late at worst, give or take a frame.
// The poll watches the task as well, or its loop would run on after the game had ended.
Task<> WhenEndedOrCancelled(AnyTask task, CancellationToken token) {
    const auto poll = [](AnyTask task, CancellationToken token) -> Task<> {
        while (!task.IsCompleted() && !token.IsCancellationRequested()) co_await Delay(kCancellationPollMilliseconds);
    };
    const std::vector<AnyTask> waits{task, poll(task, token)};
    co_await WhenAny(waits);
}

Ref<SceneObject> PlayerCharacter() {
    return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
}

template <class Event>
void Send() {
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<Event>());
}

int IdOf(const Ref<AudioAssetReference>& sound) {
    return sound ? sound->Id() : kInvalidSoundId;
}

// The first entry that matches the event and has a sound wins; a matching entry without a sound is
// passed over. Failing that, the event's own sound is used if it is a PlaySoundAnimationEvent.
int SoundIdFor(const Ref<ScriptableAnimationEvent>& animationEvent, const std::vector<AnimationEventAudio>& audios) {
    for (const AnimationEventAudio& audio : audios) {
        if (audio.WhenEvent == animationEvent && IdOf(audio.AudioToPlay) != kInvalidSoundId)
            return IdOf(audio.AudioToPlay);
    }
    const auto withSound = animationEvent.As<PlaySoundAnimationEvent>();
    return withSound ? IdOf(withSound->AssetToPlayOnEvent()) : kInvalidSoundId;
}

}  // namespace

void MinigameService::Describe(Type<MinigameService>& type) {
    type.Field("_minigameUiGuid", &MinigameService::_minigameUiGuid);
}

Task<MiniGameResult> MinigameService::PlayMiniGameAsync(Ref<MinigameProperties> properties, CancellationToken token) {
    const auto toolHolder = MakeOwned<TemporaryToolHolder>();
    _inputBlock.emplace(this);
    _properties = properties;
    _taskCompletionSource = {};
    // Taken before the set-up, so this call keeps the task of its own game even after the source
    // is replaced.
    const Task<bool> outcome = _taskCompletionSource.GetTask();
    try {
        co_await SetUpAsync(toolHolder);
        // SetUpAsync does not look at the token, so a cancellation during the set-up takes effect
        // here, before the pendulum starts.
        if (token.IsCancellationRequested()) {
            Dispose();
            co_return MiniGameResult::Cancelled;
        }
        _miniGameUi->StartMinigame(*properties);
    } catch (...) {
        Dispose();
        throw;
    }

    const RunTicket swing = _swings.Begin();
    co_await WhenEndedOrCancelled(outcome, token);
    // The outcome is looked at before the token, so a finished game counts as won or lost even if
    // it was cancelled at the same moment.
    if (outcome.IsCompleted()) co_return outcome.Result() ? MiniGameResult::Won : MiniGameResult::Lost;
    // A current run means that no ending has begun, so the losing one is started here. It is not
    // awaited: the caller gets Cancelled without waiting for the animation. An ending already
    // under way does its own clean-up.
    if (_swings.IsCurrent(swing)) OnComplete(false);
    co_return MiniGameResult::Cancelled;
}

Task<> MinigameService::SetUpAsync(Ref<TemporaryToolHolder> toolHolder) {
    const Ref<SceneObject> player = PlayerCharacter();
    _animator = player->GetComponentInChildren<Animator>();
    // Remembered before the game's controller replaces it, because Dispose puts it back.
    _defaultRuntimeAnimatorController = _animator->Controller();
    if (_properties->Animations) _animator->SetController(Owned(_properties->Animations));
    _animationEventHandler = _animator->GetSceneObject()->GetComponentInChildren<AnimationEventHandler>();
    _animationEventHandler->OnAnimationEvent.Add({this, &MinigameService::OnAnimationEvent});

    if (const auto hands = player->GetComponent<CharacterEquippedTool>(); hands && !_properties->ToolRef.empty())
        co_await toolHolder->SetToolAsync(_properties->ToolRef, _properties->ToolBodyAnchor, hands);
    // Awaited, so the view appears only after the length of the start clip.
    co_await PlayAnimationAsync(AnimatorIds::MinigameStart, AnimatorIds::kMinigameStartStateName);

    _miniGameUi = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<MinigameUi>(_minigameUiGuid);
    _miniGameUi->Show(player->Position());
    // The view is paused until StartMinigame, so neither signal can come from a tap before the
    // set-up is complete.
    _miniGameUi->OnComplete.Add({this, &MinigameService::OnComplete});
    _miniGameUi->OnMove.Add({this, &MinigameService::OnMove});
}

// Holds the pendulum still while the move's animation plays, so no further tap is read in that
// time.
Task<> MinigameService::OnMove(float, MinigameMoveResult result) {
    const RunTicket swing = _swings.Current();
    _miniGameUi->SetPaused(true);
    if (result == MinigameMoveResult::Success) {
        Send<MinigameMoveSuccessEvent>();
        co_await PlayAnimationAsync(AnimatorIds::MinigameMoveSuccess, AnimatorIds::kMinigameMoveSuccessStateName);
    } else {
        Send<MinigameMoveFailEvent>();
        co_await PlayAnimationAsync(AnimatorIds::MinigameMoveFail, AnimatorIds::kMinigameMoveFailStateName);
    }
    // The game may have ended during the animation. The view is then gone, or belongs to another
    // game, and must not be set going from here.
    if (_swings.IsCurrent(swing) && _miniGameUi) _miniGameUi->SetPaused(false);
}

Task<> MinigameService::OnComplete(bool victory) {
    // Comes first, so that an OnMove still waiting for its animation leaves the view alone, and a
    // cancellation does not start a second ending.
    _swings.Invalidate();
    // A local copy, so the result reaches this game's waiter whatever the field holds after the
    // animation.
    const CompletionSource<bool> outcome = _taskCompletionSource;
    try {
        CloseView();
        if (victory) {
            ShowText(_properties->OnWinKey);
            Send<MinigameWinEvent>();
            co_await PlayAnimationAsync(AnimatorIds::MinigameWin, AnimatorIds::kMinigameWinStateName);
        } else {
            ShowText(_properties->OnLoseKey);
            Send<MinigameLoseEvent>();
            co_await PlayAnimationAsync(AnimatorIds::MinigameLose, AnimatorIds::kMinigameLoseStateName);
        }
    } catch (...) {
        // A failed text or animation is only logged: the result must still be set below, or
        // PlayMiniGameAsync would go on waiting.
        Log::Exception<MinigameService>();
    }
    // The caller resumes inside `SetResult`, and may start the next game there.
    Dispose();
    outcome.SetResult(victory);
}

// Waits for the length of the clip, not for the animator: a clip of 1.5 seconds gives a delay of
// 1.5 seconds. The clip is looked up by the name of the state, so the two names must agree.
Task<> MinigameService::PlayAnimationAsync(int triggerId, const char* clipName) {
    const float length = _properties->Animations->ClipFor(clipName)->Length();
    _animator->SetTrigger(triggerId);
    return TaskUtils::DelayAsyncSeconds(length);
}

void MinigameService::ShowText(const Ref<LocalizationKey>& key) const {
    if (!key) return;
    Toolbox::Get<IWorldTextService>()->Show(
        {PlayerCharacter()->Position() + kUp * kTextHeight, Localize::Text(key->Key())});
}

void MinigameService::OnAnimationEvent(Ref<ScriptableAnimationEvent> animationEvent) {
    const int soundId = SoundIdFor(animationEvent, _properties->AnimationEventAudios);
    if (soundId != kInvalidSoundId) Toolbox::Get<ISoundMappingService>()->Play(soundId, _animator->Position());
}

void MinigameService::CloseView() {
    // The field is emptied first, so a second call, such as the one from Dispose after OnComplete,
    // finds nothing to close.
    const Ref<MinigameUi> view = std::exchange(_miniGameUi, nullptr);
    if (!view) return;
    view->SetPaused(true);
    view->OnComplete.Remove({this, &MinigameService::OnComplete});
    view->OnMove.Remove({this, &MinigameService::OnMove});
    Toolbox::Get<IUiServiceNew>()->Close(Ref<AUiViewNew>(view));
}

void MinigameService::Dispose() {
    _inputBlock.reset();
    CloseView();
    // Each step checks its field, since the set-up may have failed before it was filled.
    if (_animator) _animator->SetController(_defaultRuntimeAnimatorController);
    if (_animationEventHandler)
        _animationEventHandler->OnAnimationEvent.Remove({this, &MinigameService::OnAnimationEvent});
    _animator = nullptr;
    _animationEventHandler = nullptr;
    _defaultRuntimeAnimatorController = nullptr;
    _properties = nullptr;
}

void MinigameServiceInitializer::Describe(Type<MinigameServiceInitializer>& type) {
    type.Base<FunnelStep>().Field("_serviceTemplate", &MinigameServiceInitializer::_serviceTemplate);
}

Task<std::string> MinigameServiceInitializer::InitializeAsync() {
    try {
        const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_serviceTemplate);
        const Ref<SceneObject> instance = source->Instantiate();
        Scenes::Get().KeepAcrossLoads(instance);
        const auto service = instance->GetComponent<IMinigameService>();
        service->Initialize();
        // Registered last, so the toolbox never hands out a service that is not initialized. An
        // exception from any step is returned as its message and does not leave this method.
        Toolbox::AddTool(Owned(service.As<Object>()));
        co_return "";
    } catch (...) {
        co_return MessageOf(std::current_exception());
    }
}

}  // namespace VEK::Pelora

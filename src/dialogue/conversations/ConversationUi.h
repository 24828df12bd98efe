#pragma once

#include "app/api/IUpdateService.h"
#include "dialogue/conversations/ConversationStatement.h"
#include "engine/core/RunTicket.h"

namespace Engine {
class AudioSource;
class Button;
class ColumnLayout;
class Image;
class Label;
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

class ConversationActor;
class ConversationButton;

/// The dialogue box: it types out lines, offers choices, and grows to fit them.
class ConversationUi : public Component, public IUpdateCallback {
public:
    /// In seconds.
    struct TextDelays {
        static void Describe(Type<TextDelays>& type);

        float DelayCharacter = 0.05f;
        float DelaySentence = 0.5f;
        float DelayComma = 0.1f;
        float DelayFinal = 1.2f;
    };

    /// The name plate of one actor spot.
    struct ActorName {
        static void Describe(Type<ActorName>& type);

        Ref<SceneObject> Holder;
        Ref<Label> Text;
    };

    static void Describe(Type<ConversationUi>& type);

    void SetHolderActive(bool active);
    void SetText(const std::string& text);
    void SetCloseAction(Callback<> action) { _closeAction = std::move(action); }
    void SetActorSpot(int index, const Ref<ConversationActor>& actor);

    /// Presents the line, then calls its continue callback, also after a failure or the end of the conversation.
    Task<> Say(SubtitlesRequest request);
    void MultipleChoice(const ChoiceRequest& request);

    void OnDialoguePaused() { SetButtonsActive(false); }
    /// Ends the running line or choice.
    void OnDialogueFinished();

    void OnUpdate(float deltaTime) override;

private:
    static constexpr int kInvalid = -1;

    /// A line while it is presented.
    struct Line {
        RunTicket conversation{};
        std::string text;
        Ref<DialogueActor> speaker;
        Ref<ConversationActor> actor;
        ActorStateType state = ActorStateType::Talking;
        Ref<AudioAsset> sound;
        Ref<AudioClip> voice;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Lines
    Task<> PresentAsync(Line line);
    Task<> TypeAsync(Line line);
    Task<> PlayVoiceAsync(Line line);
    Task<> WaitForInputAsync(Line line);
    bool IsOver(const Line& line) const { return !_conversations.IsCurrent(line.conversation) || IsDestroyed(); }
    bool TakeInput() { return std::exchange(_anyInput, false); }
    void StartSpeaking(const Line& line);
    void StopSpeaking(const Line& line);
    void PlayTextAudio();
    void StopTextAudio();

    // Choices
    void AddChoiceButton(const ChoiceRequest& request, const ChoiceRequest::Option& option);
    Task<> MultipleChoiceCountdown(ChoiceRequest request);
    void MultipleChoiceComplete(Callback<void(int)> onSelect, int index);
    void EndChoice();
    void RecycleChoiceButtons();
    void SetButtonsActive(bool active);

    int GetActorSpot(const Ref<ConversationActor>& actor) const;
    void SetCurrentActor(const Ref<ConversationActor>& actor);
    void ResizeHolder();

    bool _skipOnInput = false;
    bool _waitForInput = false;
    TextDelays _textDelays;
    Ref<AudioAsset> _textAudio;
    Ref<UiRect> _holder;
    Ref<UiRect> _content;  ///< has a canvas group
    float _minContentHeight = 40;
    float _contentSpacing = 5;
    std::vector<ActorName> _actorNames;
    Ref<Label> _text;
    Ref<SceneObject> _waitInputIndicator;
    /// Optional: drains while a timed choice waits, so that the player sees the time run out.
    Ref<Image> _countdownBar;
    Ref<ColumnLayout> _buttonLayoutGroup;
    Ref<ConversationButton> _buttonTemplate;
    Ref<Button> _closeButton;

    Ref<AudioSource> _localSource;
    Ref<AudioSource> _voiceSource;
    std::map<Ref<ConversationActor>, int> _actorSpots;
    std::vector<Ref<ConversationButton>> _cachedButtons;
    std::optional<Line> _runningLine;
    RunCounter _conversations;  ///< moves on whenever one finishes
    RunCounter _choices;
    bool _anyInput = false;
    std::size_t _prevTouchCount = 0;
    Callback<> _closeAction;
};

}  // namespace VEK::Pelora

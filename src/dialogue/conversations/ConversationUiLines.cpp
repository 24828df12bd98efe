/*
 * Presents one conversation line from request to continue callback. Say gathers the statement's
 * text, actor and audio into a Line; PresentAsync makes it the running line, starts the actor, and
 * then either plays the voice clip or types the text, followed by a wait for input or a final
 * delay. The steps that wait test IsOver afterwards and return early, so that an outdated line
 * stops touching the shared text and actor.
 */
#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/TaskUtils.h"
#include "app/api/Toolbox.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/conversations/ConversationUi.h"
#include "engine/audio/AudioSource.h"
#include "presentation/api/IAudioSystem.h"

namespace VEK::Pelora {
namespace {

/// A tag costs only the time of its closing bracket.
std::size_t TrySkipFormattingSymbols(const std::string& text, std::size_t position) {
    // Returns the index of the closing bracket itself, not the one after it: a tag of three
    // characters at 0 gives 2. A '<' that is never closed stays where it is and is typed like a
    // letter.
    const std::size_t close = text[position] == '<' ? text.find('>', position) : std::string::npos;
    return close == std::string::npos ? position : close;
}

}  // namespace

Task<> ConversationUi::Say(SubtitlesRequest request) {
    try {
        Line line{_conversations.Current(), request.statement->Text(), request.actor,
                  request.actor.As<ConversationActor>()};
        // Another kind of statement keeps the defaults of Line, so without a voice clip it is
        // typed.
        if (const auto* statement = dynamic_cast<const IConversationStatement*>(request.statement.get())) {
            line.state = statement->ActorState;
            line.sound = statement->AudioAsset;
            line.voice = statement->VoiceClip;
        }
        co_await PresentAsync(std::move(line));
    } catch (...) {
        // Logged and not passed on, so a line that fails still reaches onContinue and the
        // conversation does not get stuck on it.
        Log::Exception<ConversationUi>();
    }
    // Even a line that failed or ended at once takes this frame, so onContinue does not run inside
    // the caller's own call to Say.
    co_await NextFrame();
    request.onContinue();
}

Task<> ConversationUi::PresentAsync(Line line) {
    // Input left over from before this line must not skip it.
    _anyInput = false;
    _runningLine = line;
    StartSpeaking(line);
    SetText("");
    co_await (line.voice ? PlayVoiceAsync(line) : TypeAsync(line));
    if (IsOver(line)) co_return;

    // Without a wait for input, a typed line stays readable for DelayFinal seconds, while a voiced
    // one has already been on screen for the length of its clip.
    if (_waitForInput) {
        co_await WaitForInputAsync(line);
    } else if (!line.voice) {
        co_await TaskUtils::DelayAsyncSeconds(_textDelays.DelayFinal);
    }
}

Task<> ConversationUi::TypeAsync(Line line) {
    const std::string& text = line.text;
    bool isMuted = false;
    // The loop has no step of its own: position moves past a tag first, then to the end of the
    // character just shown.
    for (std::size_t position = 0; position < text.size();) {
        position = TrySkipFormattingSymbols(text, position);
        if (_skipOnInput && TakeInput()) {
            // The break still leads to StopSpeaking, unlike the return for a line that is over.
            SetText(text);
            break;
        }
        const char letter = text[position];
        const bool endsSentence = letter == '.' || letter == '!' || letter == '?';
        co_await TaskUtils::DelayAsyncSeconds(_textDelays.DelayCharacter);
        if (endsSentence) co_await TaskUtils::DelayAsyncSeconds(_textDelays.DelaySentence);
        if (letter == ',') co_await TaskUtils::DelayAsyncSeconds(_textDelays.DelayComma);
        if (IsOver(line)) co_return;

        if (std::exchange(isMuted, endsSentence) != endsSentence && line.actor)
            endsSentence ? StopTextAudio() : PlayTextAudio();
        // One character may take several bytes, so the text is cut at this position and not simply
        // one byte further on.
        position = ConversationUtils::EndOfCharacter(text, position);
        SetText(text.substr(0, position));
    }
    StopSpeaking(line);
}

Task<> ConversationUi::PlayVoiceAsync(Line line) {
    Ref<AudioSource> source = line.speaker ? line.speaker->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        // The fallback source is added once and reused by later lines whose speaker is missing or
        // has no source.
        if (!_localSource) _localSource = GetSceneObject()->AddComponent<AudioSource>();
        source = _localSource;
    }
    _voiceSource = source;
    source->SetClip(line.voice);
    source->Play();
    SetText(line.text);

    const auto time = Toolbox::Get<ITimeService>();
    // The end is reckoned from the clock, not asked of the source: a clip of 2.5 seconds started
    // at 10 ends at 12.5.
    const float end = time->Time() + line.voice->Length();
    while (time->Time() < end && !IsOver(line)) {
        if (_skipOnInput && TakeInput()) co_return source->Stop();
        co_await NextFrame();
    }
}

Task<> ConversationUi::WaitForInputAsync(Line line) {
    _waitInputIndicator->SetActive(true);
    while (!TakeInput()) {
        co_await NextFrame();
        if (IsOver(line)) co_return;
    }
    _waitInputIndicator->SetActive(false);
    StopSpeaking(line);
}

void ConversationUi::StartSpeaking(const Line& line) {
    // A line without an actor gets no text audio and no sound either. StopSpeaking has the same
    // guard, so the two stay a pair.
    if (!line.actor) return;
    PlayTextAudio();
    line.actor->SetTemporaryStateTalking();
    line.actor->PlayAnimationOnce(line.state);
    SetCurrentActor(line.actor);
    if (line.sound) Toolbox::Get<IAudioSystem>()->Play(line.sound);
}

void ConversationUi::StopSpeaking(const Line& line) {
    if (!line.actor) return;
    StopTextAudio();
    line.actor->StopTemporaryState();
    if (line.sound) Toolbox::Get<IAudioSystem>()->Stop(line.sound);
}

void ConversationUi::PlayTextAudio() {
    if (_textAudio) Toolbox::Get<IAudioSystem>()->Play(_textAudio);
}

void ConversationUi::StopTextAudio() {
    if (_textAudio) Toolbox::Get<IAudioSystem>()->Stop(_textAudio);
}

}  // namespace VEK::Pelora

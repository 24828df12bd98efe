#pragma once

#include "app/api/Pelora.h"
#include "dialogue/api/ActorStateType.h"
#include "engine/graphs/DialogueNotices.h"
#include "presentation/api/AudioAsset.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// What the dialogue box needs of a line.
struct IConversationStatement : Statement {
    Ref<LocalizationKey> Key;
    Ref<LocalizationKey> KeyFemale;                       ///< for a choice without a key, offered to a female player
    ActorStateType ActorState = ActorStateType::Default;  ///< played once as the line starts
    Ref<Pelora::AudioAsset> AudioAsset;
    Ref<AudioClip> VoiceClip;  ///< with one, the line is not typed but shown while it plays
};

/// What it needs of a choice besides.
struct IConversationChoice {
    Ref<Sprite> Icon;
    bool Disabled = false;
    std::optional<std::string> DisabledMsg;
};

/// One line or choice of a conversation. Content may write just its key.
class ConversationStatement : public IConversationStatement, public IConversationChoice {
public:
    static void Describe(Type<ConversationStatement>& type);

    /// The text that was set, or else that of the key.
    std::string Text() const override;
    void SetText(std::string text) { _text = std::move(text); }
    /// A copy for one request.
    std::shared_ptr<ConversationStatement> Copy() const { return std::make_shared<ConversationStatement>(*this); }
    /// The same with the key's text, whatever text was set.
    std::shared_ptr<ConversationStatement> Localized() const;

private:
    std::string _text;
};

namespace ConversationUtils {

inline constexpr std::size_t kNodeInfoMaxLineLength = 30;

/// The info text of a node that says the statement.
std::string StatementInfo(const ConversationStatement& statement);
/// Cuts to that many characters, and marks the cut with an ellipsis.
std::string Trunc(const std::string& text, std::size_t length);
/// Where the character that starts at `position` ends.
std::size_t EndOfCharacter(const std::string& text, std::size_t position);

}  // namespace ConversationUtils
}  // namespace VEK::Pelora

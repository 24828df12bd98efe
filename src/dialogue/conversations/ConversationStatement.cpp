/*
 * Resolves the text of a conversation line from its own text or its localization key, and shortens
 * it for the info shown on graph nodes. StatementInfo cuts through Trunc, which steps with
 * EndOfCharacter so that a multi-byte UTF-8 character is never split.
 */
#include "dialogue/conversations/ConversationStatement.h"

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "presentation/api/LocalizationKeyExtensions.h"

namespace VEK::Pelora {

void ConversationStatement::Describe(Type<ConversationStatement>& type) {
    type.Field("_key", &ConversationStatement::Key)
        .Field("_keyFemale", &ConversationStatement::KeyFemale)
        .Field("_state", &ConversationStatement::ActorState)
        .Field("_audioAsset", &ConversationStatement::AudioAsset)
        .Field("_voiceClip", &ConversationStatement::VoiceClip)
        .Field("_icon", &ConversationStatement::Icon)
        .Field("_disabled", &ConversationStatement::Disabled)
        .Field("_disabledMsg", &ConversationStatement::DisabledMsg)
        .Field("_text", &ConversationStatement::_text)
        .Shorthand("_key");
}

std::string ConversationStatement::Text() const {
    // Text of nothing but blanks counts as unset if there is a key; without a key it is returned
    // unchanged.
    return Trim(_text).empty() && Key ? LocalizationKeyExtensions::Text(Key) : _text;
}

std::shared_ptr<ConversationStatement> ConversationStatement::Localized() const {
    auto copy = Copy();
    // Without a key the copy's text becomes empty, even if text had been set.
    copy->_text = Key ? LocalizationKeyExtensions::Text(Key) : "";
    return copy;
}

std::string ConversationUtils::StatementInfo(const ConversationStatement& statement) {
    // A statement with a key shows just its state here.
    const std::string line = statement.Key ? "" : "\n" + Trunc(statement.Text(), kNodeInfoMaxLineLength);
    return fmt::format("<i>{}</i>{}", EnumName(statement.ActorState), line);
}

std::string ConversationUtils::Trunc(const std::string& text, std::size_t length) {
    std::size_t end = 0;
    // The length counts characters, not bytes: "añb" cut to 2 moves the end from 0 to 1 to 3 of 4
    // bytes and gives "añ…".
    for (; length > 0 && end < text.size(); --length) end = EndOfCharacter(text, end);
    return end < text.size() ? text.substr(0, end) + "…" : text;
}

std::size_t ConversationUtils::EndOfCharacter(const std::string& text, std::size_t position) {
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // At least one byte is passed, so the loop in Trunc advances even on a stray continuation
    // byte.
    do {
        ++position;
    } while (position < text.size() && continuesACharacter(text[position]));
    return position;
}

}  // namespace VEK::Pelora

/*
 * Walks a text one character at a time and reports the first thing the game would not print as
 * meant: an entity, or a drawn letter that either typeface lacks. Tags are not parsed here, so the
 * code cannot tell which letters end up bold, and a letter passes only if both the regular and the
 * bold typeface draw it.
 */
#include "pack/game/TextLetters.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Global.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

namespace Pack {
namespace {

/// The entity that starts at `at`, such as "&amp;" or "&#39;"; empty where the '&' stands for itself.
std::string_view EntityAt(std::string_view text, size_t at) {
    const size_t end = text.find(';', at);
    // The difference counts the '&' and the name but not the ';', so "&lt;" gives 3 and passes,
    // while "&;" gives 1. The lower bound also keeps `name` non-empty, which front() needs. A ';'
    // more than ten bytes on belongs to the sentence, not to the '&'.
    if (end == std::string_view::npos || end - at < 3 || end - at > 10) return {};
    const std::string_view name = text.substr(at + 1, end - at - 1);
    const bool isNumber = name.front() == '#';
    for (const char letter : name.substr(isNumber ? 1 : 0)) {
        // The cast is needed because isalnum is undefined for negative values, which bytes of
        // UTF-8 letters can be.
        if (std::isalnum(static_cast<unsigned char>(letter)) == 0) return {};
    }
    return text.substr(at, end - at + 1);
}

/// Line breaks and tabs are laid out, not drawn.
bool IsDrawn(char32_t character) {
    return character >= 0x20 && character != 0x7F;
}

}  // namespace

std::string UnprintedFaultOf(std::string_view text) {
    const auto& typefaces = Engine::Global<Engine::DefaultTypefaces>();
    for (size_t at = 0; at < text.size(); at = Engine::Utf8::Next(text, at)) {
        if (text[at] == '&') {
            if (const std::string_view entity = EntityAt(text, at); !entity.empty()) {
                return fmt::format(
                    "has the entity {}, which the game prints as typed; write the letter that it "
                    "stands for itself",
                    entity);
            }
        }
        const char32_t character = Engine::Utf8::At(text, at);
        if (!IsDrawn(character) || (typefaces.regular->Draws(character) && typefaces.bold->Draws(character))) continue;
        return fmt::format(
            "has the letter \"{}\" (U+{:04X}), which the game's typeface lacks, so it shows as a box; "
            "leave it out, or write a letter that the typeface has",
            text.substr(at, Engine::Utf8::Next(text, at) - at), static_cast<std::uint32_t>(character));
    }
    return "";
}

}  // namespace Pack

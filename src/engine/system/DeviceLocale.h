#pragma once

#include <string>

namespace Engine {

/// The language and country that the player's system is set to.
struct DeviceLocale {
    /// From LC_ALL, LC_MESSAGES or LANG, the first that is set. C, POSIX and no setting at all mean en-US.
    static DeviceLocale Read();

    /// Three letters: "deu". Empty for an unknown language.
    std::string ThreeLetterLanguage() const;

    /// Lower case: "de".
    std::string language;
    /// Upper case: "AT". Empty when the setting names none.
    std::string country;
};

}  // namespace Engine

/*
 * Takes the locale name from the environment and lets ICU split it into language and country.
 */
#include "engine/system/DeviceLocale.h"

#include <unicode/locid.h>

#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

std::string_view LocaleSetting() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next is tried.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

DeviceLocale DeviceLocale::Read() {
    const std::string_view setting = LocaleSetting();
    // Drops encoding and variant: "de_AT.UTF-8" becomes "de_AT".
    const std::string name(setting.substr(0, setting.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
    const icu::Locale locale(name.c_str());
    return {locale.getLanguage(), locale.getCountry()};
}

std::string DeviceLocale::ThreeLetterLanguage() const {
    return icu::Locale(language.c_str()).getISO3Language();
}

}  // namespace Engine

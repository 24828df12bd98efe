/*
 * Reads the language and country of the device, from the native bridge on Android and from the
 * current culture on standalone, where English and US stand in for what is missing.
 */
#include "presentation/localization/LocaleExtractors.h"

#include "app/api/LocaleBridges.h"
#include "app/api/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/Culture.h"

namespace VEK::Pelora {

std::string AndroidLocaleExtractor::ReadLanguage() {
    return AndroidNativeLocaleBridge::GetLanguage();
}

std::string AndroidLocaleExtractor::ReadCountry() {
    return AndroidNativeLocaleBridge::GetCountry();
}

std::string StandaloneLocaleExtractor::ReadLanguage() {
    const std::string& language = Culture::Current().languageCode;
    // The invariant culture names no real language, so it counts as none and becomes "en".
    return language == Culture::Invariant().languageCode ? kDefaultLanguage : language;
}

std::string StandaloneLocaleExtractor::ReadCountry() {
    const std::string name = Culture::Current().name.empty() ? kDefaultCulture : Culture::Current().name;
    // "de-DE" gives "DE". A bare "de" has one piece, so it is logged and the country becomes "US".
    // An empty name was already replaced by "en-US" and gives "US" without a log line.
    if (const std::vector<std::string> pieces = Split(name, '-'); pieces.size() >= 2) return pieces[1];
    Log::Error<StandaloneLocaleExtractor>(
        "Country region code could not be splitted, maybe detection failed. Tried: " + name + " Fallback to en_US");
    return kDefaultCountry;
}

}  // namespace VEK::Pelora

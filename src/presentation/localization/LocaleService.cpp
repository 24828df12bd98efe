/*
 * Reads the device locale once and registers the service that hands it out. The initializer
 * creates the service, adds it to the Toolbox and then has it fill its three codes.
 */
#include "presentation/localization/LocaleService.h"

#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void LocaleServiceImpl::Initialize() {
    const auto extractor = GetSystemLocaleExtractor();
    _languageCode = extractor->ReadLanguage();
    _countryCode = extractor->ReadCountry();
    // Composed last, from the two parts just read: "de" and "DE" give "de-DE".
    _localeCode = ComposeLanguageLocaleCode(_languageCode, _countryCode);
}

std::unique_ptr<ILocaleExtractor> LocaleServiceImpl::GetSystemLocaleExtractor() {
    return std::make_unique<AndroidLocaleExtractor>();
}

std::string LocaleServiceImpl::ComposeLanguageLocaleCode(const std::string& languageCode,
                                                         const std::string& countryCode) {
    // The delimiter is written even when the country is empty, giving "en-", which a lookup by
    // language still cuts to "en".
    return languageCode + kLanguageCodeDelimiter + countryCode;
}

std::string MonoLocaleServiceInitializer::Initialize() {
    const auto service = MakeOwned<LocaleServiceImpl>();
    Toolbox::AddTool(service);
    service->Initialize();
    return "";
}

}  // namespace VEK::Pelora

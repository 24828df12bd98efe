/*
 * Holds the device's locale as plain strings that are filled by one Initialize call and then
 * returned by reference. MonoLocalizationInitializer takes LocaleCode from here to choose the
 * first language, so this service must be in place before that step runs.
 */
#pragma once

#include <memory>

#include "app/api/Initializers.h"
#include "presentation/api/ILocaleService.h"
#include "presentation/localization/LocaleExtractors.h"

namespace VEK::Pelora {

class LocaleServiceImpl : public Object, public ILocaleService {
public:
    static constexpr const char* kLanguageCodeDelimiter = "-";

    // Until this has run, the three codes are empty strings.
    void Initialize();

    const std::string& LocaleCode() const override { return _localeCode; }
    const std::string& CountryCode() const override { return _countryCode; }
    const std::string& LanguageCode() const override { return _languageCode; }

private:
    static std::unique_ptr<ILocaleExtractor> GetSystemLocaleExtractor();
    static std::string ComposeLanguageLocaleCode(const std::string& languageCode, const std::string& countryCode);

    std::string _localeCode;
    std::string _countryCode;
    std::string _languageCode;
};

// Returns an empty string, as it has no error to report.
class MonoLocaleServiceInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
    std::string Description() const override { return "ILocaleService"; }
};

/// Only marks an object.
class MonoLocaleServiceBridge : public Component {};

}  // namespace VEK::Pelora

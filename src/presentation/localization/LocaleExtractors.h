/*
 * Splits a locale into two separate reads, language and country, so that LocaleServiceImpl can
 * compose the code without knowing which platform supplied them.
 */
#pragma once

#include <string>

namespace VEK::Pelora {

/// Where a platform keeps its locale.
class ILocaleExtractor {
public:
    virtual ~ILocaleExtractor() = default;
    virtual std::string ReadLanguage() = 0;
    virtual std::string ReadCountry() = 0;
};

class AndroidLocaleExtractor final : public ILocaleExtractor {
public:
    std::string ReadLanguage() override;
    std::string ReadCountry() override;
};

/// From the current culture.
class StandaloneLocaleExtractor final : public ILocaleExtractor {
public:
    // The three defaults belong together: kDefaultCulture is the language and country joined by
    // '-', and ReadCountry splits it like any other culture name.
    static constexpr const char* kDefaultLanguage = "en";
    static constexpr const char* kDefaultCountry = "US";
    static constexpr const char* kDefaultCulture = "en-US";

    std::string ReadLanguage() override;
    std::string ReadCountry() override;
};

// Answers with empty strings for both parts.
class iOSLocaleExtractor final : public ILocaleExtractor {
public:
    std::string ReadLanguage() override { return ""; }
    std::string ReadCountry() override { return ""; }
};

}  // namespace VEK::Pelora

#pragma once

#include <string_view>

#include "app/api/Pelora.h"
#include "engine/system/DeviceLocale.h"

namespace VEK::Pelora {

namespace LocaleMethod {

inline constexpr std::string_view LocaleGetLanguage = "getLanguage";
inline constexpr std::string_view LocaleGetISO3Language = "getISO3Language";
inline constexpr std::string_view LocaleGetCountry = "getCountry";

}  // namespace LocaleMethod

/// The device's locale as it was at the first use; a later change is not seen.
class AndroidNativeLocaleBridge {
public:
    static AndroidNativeLocaleBridge& Instance();

    /// Throws for a name that is not in `LocaleMethod`.
    static std::string AccessLocale(std::string_view methodName);
    static std::string GetLanguage() { return AccessLocale(LocaleMethod::LocaleGetLanguage); }
    static std::string GetISO3Language() { return AccessLocale(LocaleMethod::LocaleGetISO3Language); }
    static std::string GetCountry() { return AccessLocale(LocaleMethod::LocaleGetCountry); }

private:
    DeviceLocale localeInstance = DeviceLocale::Read();
};

/// Answers nothing in this client.
struct iOSNativeLocaleBridge {
    static std::string GetIso639LanguageCode() { return ""; }
    static std::string GetIso3166CountryCode() { return ""; }
};

}  // namespace VEK::Pelora

#pragma once

#include <string>

#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// What the device is set to, read once at start-up.
class ILocaleService : public Interface {
public:
    /// "de-AT"; "en-" when the device names no country.
    virtual const std::string& LocaleCode() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual const std::string& LanguageCode() const = 0;
};

}  // namespace VEK::Pelora

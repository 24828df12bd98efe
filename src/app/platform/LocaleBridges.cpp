/*
 * Answers locale queries by method name from the device locale held in one global bridge object.
 */
#include "app/api/LocaleBridges.h"

#include <stdexcept>
#include "engine/core/Global.h"

namespace VEK::Pelora {

AndroidNativeLocaleBridge& AndroidNativeLocaleBridge::Instance() {
    return Global<AndroidNativeLocaleBridge>();
}

std::string AndroidNativeLocaleBridge::AccessLocale(std::string_view methodName) {
    const DeviceLocale& locale = Instance().localeInstance;
    if (methodName == LocaleMethod::LocaleGetLanguage) return locale.language;
    if (methodName == LocaleMethod::LocaleGetISO3Language) return locale.ThreeLetterLanguage();
    if (methodName == LocaleMethod::LocaleGetCountry) return locale.country;
    // An unknown name throws instead of yielding some default text, so a further method needs its
    // own branch here.
    throw std::invalid_argument("A locale has no method " + std::string(methodName));
}

}  // namespace VEK::Pelora

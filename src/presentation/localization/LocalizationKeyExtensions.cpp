/*
 * Turns a LocalizationKey into text through the localization service, and falls back to the key's
 * own string when there is no service. The overloads without a service fetch it from the Toolbox
 * and pass it to those that take one.
 */
#include "presentation/api/LocalizationKeyExtensions.h"

#include "app/api/Toolbox.h"

namespace VEK::Pelora::LocalizationKeyExtensions {

std::string Text(const Ref<LocalizationKey>& key) {
    return Text(key, Toolbox::Get<ILocalizationService>());
}

std::string Text(const Ref<LocalizationKey>& key, const FormatArguments& args) {
    return Text(key, Toolbox::Get<ILocalizationService>(), args);
}

std::string Text(const Ref<LocalizationKey>& key, const NamedReplacements& replacements) {
    return Text(key, replacements, Toolbox::Get<ILocalizationService>());
}

std::string Text(const Ref<LocalizationKey>& key, const Ref<ILocalizationService>& service) {
    return service ? service->Text(key) : DefaultText(key);
}

std::string Text(const Ref<LocalizationKey>& key, const Ref<ILocalizationService>& service,
                 const FormatArguments& args) {
    // The fallback drops the arguments, so the caller sees the bare key with nothing filled in.
    return service ? service->Text(key, args) : DefaultText(key);
}

// Here the service comes after the replacements, whereas the FormatArguments overload takes it
// before them.
std::string Text(const Ref<LocalizationKey>& key, const NamedReplacements& replacements,
                 const Ref<ILocalizationService>& service) {
    return service ? service->Text(key, replacements) : DefaultText(key);
}

std::string DefaultText(const Ref<LocalizationKey>& key) {
    // A null key gives an empty string.
    return key ? key->Key() : "";
}

}  // namespace VEK::Pelora::LocalizationKeyExtensions

#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "presentation/api/LocalizationKey.h"
#include "presentation/api/LocalizeArguments.h"

namespace VEK::Pelora {

/// The game's texts, numbers and times in the player's language. Until a language is loaded, asking for one throws.
class ILocalizationService : public Interface {
public:
    using NamedReplacements = Core::Localization::NamedReplacements;
    using FormattingOption = Core::Localization::FormattingOption;

    /// Of the loaded language, such as "de-DE"; empty before.
    virtual const std::string& LocaleCode() const = 0;
    virtual const std::optional<NumberStyle>& NumberFormat() const = 0;
    virtual std::vector<std::string> GetLocales() const = 0;
    /// Loads the language that fits the code best. False, after a log line, when that fails.
    virtual Task<bool> SetLanguageAsync(std::string localeCode) = 0;

    virtual std::string Url(const std::string& textId) = 0;
    /// An id that the language lacks is its own text.
    virtual std::string Text(const std::string& textId) = 0;
    virtual std::string Text(const std::string& textId, const NamedReplacements& replacements) = 0;
    /// Fills {0}, {1} and so on. A text that does not fit its arguments is logged and comes back unfilled.
    virtual std::string Text(const std::string& textId, const FormatArguments& args) = 0;

    /// With no key, there is no text.
    std::string Text(const Ref<LocalizationKey>& key) { return key ? Text(key->Key()) : ""; }
    std::string Text(const Ref<LocalizationKey>& key, const NamedReplacements& replacements) {
        return key ? Text(key->Key(), replacements) : "";
    }
    std::string Text(const Ref<LocalizationKey>& key, const FormatArguments& args) {
        return key ? Text(key->Key(), args) : "";
    }

    virtual std::string Number(double number, int decimalPrecision) = 0;
    virtual std::string Currency(double number, int decimalPrecision) = 0;
    virtual std::string Percentage(double number, int decimalPrecision) = 0;
    /// "01:02:05", or with days "1.01:02:05".
    virtual std::string Duration(double seconds, const FormattingOption& option = {}) = 0;
    virtual std::string Duration(TimeSpan duration, const FormattingOption& option = {}) = 0;
    /// Seconds since 1970.
    virtual std::string DateTime(double seconds, const FormattingOption& option = {}) = 0;
    virtual std::string DateTime(Engine::DateTime dateTime, const FormattingOption& option = {}) = 0;

    virtual bool Contains(const std::string& textId) const = 0;
    bool Contains(const Ref<LocalizationKey>& key) const { return key && Contains(key->Key()); }
};

}  // namespace VEK::Pelora

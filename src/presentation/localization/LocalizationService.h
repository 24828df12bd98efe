/*
 * Declares the service behind ILocalizationService and the step that starts it. The service keeps
 * track of which language is loaded, while the texts and formatted values come from the static
 * Localize engine, mostly by plain forwarding. The formatting calls therefore depend on
 * SetLanguageAsync having filled that engine.
 */
#pragma once

#include "app/api/IEventsDispatcher.h"
#include "app/api/Initializers.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/localization/LanguageData.h"
#include "presentation/localization/LanguageDataAssets.h"

namespace VEK::Pelora {

// Tells listeners that a switch has succeeded, so that they can fetch their texts again.
class LanguageChangedEvent : public GameEvent {};

/// Chooses and loads a language, and answers from the text engine.
class LocalizationService : public DataAsset, public ILocalizationService, public IAsyncInitializer {
public:
    static void Describe(Type<LocalizationService>& type);

    /// Loads the culture table.
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "ILocalizationService"; }
    bool enabled() const override { return true; }

    // The culture of the loaded data, which can differ from the one asked for: a request for
    // "de-AT" may be served by de-DE. Empty until a language is loaded.
    const std::string& LocaleCode() const override { return _localeCode; }
    // Has no value until the first language is loaded.
    const std::optional<NumberStyle>& NumberFormat() const override { return _numberFormat; }
    // Gives an empty list while the culture table is not loaded.
    std::vector<std::string> GetLocales() const override;
    Task<bool> SetLanguageAsync(std::string localeCode) override;

    using ILocalizationService::Contains;
    using ILocalizationService::Text;
    std::string Url(const std::string& textId) override { return Localize::Url(textId); }
    std::string Text(const std::string& textId) override { return Localize::Text(textId); }
    std::string Text(const std::string& textId, const NamedReplacements& replacements) override {
        return Localize::Text(textId, replacements);
    }
    // Not a plain forward: if the engine hands back the id itself, the arguments are put into the
    // id, so "Hi {0}" with "Bob" becomes "Hi Bob".
    std::string Text(const std::string& textId, const FormatArguments& args) override;
    std::string Number(double number, int decimals) override { return Localize::Number(number, decimals); }
    std::string Currency(double number, int decimals) override { return Localize::Currency(number, decimals); }
    std::string Percentage(double number, int decimals) override { return Localize::Percentage(number, decimals); }
    std::string Duration(double seconds, const FormattingOption& option) override {
        return Localize::Duration(seconds, option);
    }
    std::string Duration(TimeSpan duration, const FormattingOption& option) override {
        return Localize::Duration(duration, option);
    }
    std::string DateTime(double seconds, const FormattingOption& option) override {
        return Localize::DateTime(seconds, option);
    }
    std::string DateTime(Engine::DateTime dateTime, const FormattingOption& option) override {
        return Localize::DateTime(dateTime, option);
    }
    bool Contains(const std::string& textId) const override;

private:
    // Returns false when the engine refused the data and the earlier language was put back.
    bool SetLanguageData(const Ref<LanguageData>& languageData);
    // Touches the engine alone and none of the fields, so it also serves to restore the old
    // language.
    static bool LocalizeInit(const LanguageData& languageData);

    std::string _languageDataAssetsGuid;
    std::optional<NumberStyle> _numberFormat;
    std::string _localeCode;
    // Null until InitializeAsync succeeds.
    Ref<LanguageDataAssets> _languageDataAssets;
    // Kept after loading because Contains searches it and a failed switch is undone from it.
    Ref<LanguageData> _languageData;
};

/// Loads the language that fits the device's locale.
class MonoLocalizationInitializer : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
};

}  // namespace VEK::Pelora

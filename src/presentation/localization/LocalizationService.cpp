/*
 * Loads the culture table, picks a record for a locale, loads its language data and puts that into
 * the static Localize engine. InitializeAsync has to succeed before SetLanguageAsync, which reads
 * the table, and MonoLocalizationInitializer runs the two in that order. A switch that the engine
 * refuses brings the previous language back, so the service's fields and the engine keep
 * describing the same language.
 */
#include "presentation/localization/LocalizationService.h"

#include <fmt/core.h>

#include "app/api/EventsManager.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "presentation/api/ILocaleService.h"

namespace VEK::Pelora {

void LocalizationService::Describe(Type<LocalizationService>& type) {
    type.Field("_languageDataAssetsGuid", &LocalizationService::_languageDataAssetsGuid);
}

Task<std::string> LocalizationService::InitializeAsync() {
    try {
        _languageDataAssets =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LanguageDataAssets>(_languageDataAssetsGuid);
        co_return "";
    } catch (const std::exception& error) {
        // Failure is reported as text, and an empty string means success.
        co_return error.what();
    }
}

std::vector<std::string> LocalizationService::GetLocales() const {
    std::vector<std::string> codes;
    if (!_languageDataAssets) return codes;
    for (const auto& record : _languageDataAssets->Cultures()) codes.push_back(record.CultureCode);
    return codes;
}

// The code is taken by value because the coroutine still needs it for the log after it has been
// suspended.
Task<bool> LocalizationService::SetLanguageAsync(std::string localeCode) {
    // Lowered because the language part is compared with regard to case: "DE-at" becomes "de-at"
    // and can match the language "de".
    const auto* fitting = _languageDataAssets->GetAssetInformation(ToLowerAscii(localeCode));
    // A copy of the record, not a reference into the table, so it stays valid across the await
    // below.
    const auto record = fitting ? *fitting : _languageDataAssets->DefaultCulture();
    try {
        const auto languageData =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LanguageData>(record.Guid);
        if (!SetLanguageData(languageData)) co_return false;
        // Sent after the new language is in place, so listeners that ask for texts get the new
        // ones. A refused language sends nothing.
        EventsManager::SendEvent<LanguageChangedEvent>();
        co_return true;
    } catch (const std::exception& error) {
        Log::Error<ILocalizationService>(fmt::format("Could not load asset: {0} for locale: {1}, Exception: {2}",
                                                     record.ToString(), localeCode, error.what()));
        co_return false;
    }
}

std::string LocalizationService::Text(const std::string& textId, const FormatArguments& args) {
    try {
        const std::string text = Localize::Text(textId, args);
        // An id that the language lacks may have placeholders of its own.
        return !args.empty() && text == textId ? FormatComposite(textId, args) : text;
    } catch (const std::exception& error) {
        LogWarning(textId + ": " + error.what());
        // If formatting throws, the text is returned with its placeholders unfilled.
        return Localize::Text(textId);
    }
}

bool LocalizationService::Contains(const std::string& textId) const {
    // Before the first language is loaded, no id is contained.
    return _languageData && _languageData->GetTranslations().contains(textId);
}

bool LocalizationService::SetLanguageData(const Ref<LanguageData>& languageData) {
    if (LocalizeInit(*languageData)) {
        // The fields change once the engine has accepted the data, so a refused language leaves
        // them as they were.
        _numberFormat = Culture::Named(languageData->CultureCode()).number;
        _localeCode = languageData->CultureCode();
        _languageData = languageData;
        return true;
    }
    Log::Error<ILocalizationService>("LocalizeInit failed for locale: " + languageData->CultureCode());
    // With no earlier language there is nothing to return to, so this throws. Otherwise the
    // engine, already disposed by the failed attempt, is filled again from the old data.
    if (!_languageData) throw MissingObjectError("Default LanguageData null, localeCode: " + _localeCode);
    LocalizeInit(*_languageData);
    return false;
}

bool LocalizationService::LocalizeInit(const LanguageData& languageData) {
    // First, so that a language with a doubled id leaves the loaded one in place.
    Core::Localization::Translations texts = languageData.GetTranslations();
    // A copy taken before Dispose, so that the two debug flags can be written back once the new
    // language is in.
    const Localize::Options before = Localize::Settings();
    Localize::Dispose();
    if (!Localize::Init(std::move(texts), languageData.CultureCode(),
                        {languageData.Version.Version, languageData.Version.DeployTime})) {
        return false;
    }
    Localize::Settings().DebugModeActive = before.DebugModeActive;
    Localize::Settings().RemoveDoubleDebugSign = before.RemoveDoubleDebugSign;
    return true;
}

Task<std::string> MonoLocalizationInitializer::InitializeAsync() {
    const auto service = Toolbox::Get<ILocalizationService>();
    // A service that is no IAsyncInitializer skips this step and goes straight to choosing the
    // language.
    if (const auto step = service.As<IAsyncInitializer>()) {
        if (const std::string error = co_await step->InitializeAsync(); !error.empty()) co_return error;
    }
    const std::string localeCode = Toolbox::Get<ILocaleService>()->LocaleCode();
    if (co_await service->SetLanguageAsync(localeCode)) co_return "";
    co_return "Error setting language in MonoLocalizationInitializer for localeCode: " + localeCode;
}

}  // namespace VEK::Pelora

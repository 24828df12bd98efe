/*
 * Looks up texts by id, fills in their placeholders, and formats numbers, money and times through
 * a replaceable formatter. One global Language holds the texts, replacements and formatter, and
 * lookups and formatting throw std::logic_error until Init has succeeded. Text and formatted
 * values go through AddDebugSign on their way out, while Url gives its text without the sign.
 * Options live apart in Settings(), and the culture is the engine's current one, so Init changes
 * more than the Language held here.
 */
#include "presentation/api/Localize.h"

#include "app/api/CoreLoggerFactory.h"
#include "presentation/api/DateTimeHelper.h"
#include "presentation/localization/core/GlobalReplacements.h"
#include "presentation/localization/core/SimpleFormatter.h"

namespace Core::Localization {
namespace {

using Engine::Culture;

struct Language {
    bool isInitialized = false;
    Translations translations;
    GlobalReplacements replacements;
    std::shared_ptr<ILocalizeFormatter> formatter;
};

// The gate for lookups and formatting. Code that must work before Init, such as
// GlobalReplacements(), goes to the global directly instead.
Language& Loaded() {
    auto& language = Engine::Global<Language>();
    if (!language.isInitialized) throw std::logic_error("[Wordane-EngineHost] Localize is not initialized!");
    return language;
}

/// Null when the id is to be shown in its place.
const std::string* FindText(const std::string& textId) {
    // Goes through Loaded() first, so an uninitialized Localize throws even when only ids are to
    // be shown.
    const Translations& translations = Loaded().translations;
    const auto found = translations.find(textId);
    // The pointer leads into the stored map, so it holds only until the translations are replaced
    // or cleared.
    return found == translations.end() || Localize::Settings().AlwaysShowTextIds ? nullptr : &found->second;
}

auto Logger() {
    return VEK::Pelora::CoreLoggerFactory::GetLogger("Localize");
}

}  // namespace

LanguageVersion::LanguageVersion(std::string version, Engine::DateTime deployTime)
    : Version(std::move(version)), DeployTime(deployTime) {}

LanguageVersion::LanguageVersion(std::string version, const std::string& deployTime)
    : LanguageVersion(std::move(version), Convert(deployTime)) {}

Engine::DateTime LanguageVersion::Convert(const std::string& deployTime) {
    // Text that does not parse as a number counts as timestamp 0 and raises no error.
    return DateTimeHelper::FromUnixTimeStamp(Engine::ParseInt(Engine::Trim(deployTime)).value_or(0));
}

std::string LanguageVersion::ToString() const {
    return "Language Version " + Version + ", deploy time: " + Engine::FormatDateTime(DeployTime, "G");
}

void Localize::SetDefaultOptions() {
    Options& options = Settings();
    // The three options named here survive, and the others, LoadedVersion among them, return to
    // their defaults. The new value is complete before it is assigned, so the right-hand side
    // still reads the old options.
    options = {.DefaultDurationFormattingOption = options.DefaultDurationFormattingOption,
               .DefaultDateTimeFormattingOption = options.DefaultDateTimeFormattingOption,
               .AutoWrapNamedPlaceholders = options.AutoWrapNamedPlaceholders};
}

IGlobalReplacements& Localize::GlobalReplacements() {
    // Does not ask for initialization, so replacements can be registered before Init. Init leaves
    // them in place, and Dispose clears them.
    return Engine::Global<Language>().replacements;
}

bool Localize::Init(Translations texts, const std::string& langCode, const LanguageVersion& version) {
    return Init(std::move(texts), langCode, version, std::make_shared<SimpleFormatter>());
}

bool Localize::Init(Translations texts, const std::string& langCode, const LanguageVersion& version,
                    std::shared_ptr<ILocalizeFormatter> formatterToUse) {
    auto& language = Engine::Global<Language>();
    // Cleared first, so that a failed culture change, or an exception from the formatter, leaves
    // Localize uninitialized even if an earlier language was loaded.
    language.isInitialized = false;
    if (!SetLanguageIsoCode(langCode)) {
        Logger()->Error("Localize initialization failed!");
        return false;
    }
    Settings().LoadedVersion = version;
    language.translations = std::move(texts);
    language.formatter = std::move(formatterToUse);
    // Runs after the culture has been set, because a formatter may adjust the current culture, as
    // SimpleFormatter does. The flag goes up only once this has returned.
    language.formatter->Init();
    language.isInitialized = true;
    return true;
}

void Localize::Dispose() {
    auto& language = Engine::Global<Language>();
    language.translations.clear();
    language.replacements.Dispose();
    language.isInitialized = false;
    // Also resets LoadedVersion, so no version of the disposed language stays behind in the
    // settings.
    SetDefaultOptions();
}

bool Localize::IsInitialized() {
    return Engine::Global<Language>().isInitialized;
}

bool Localize::SetLanguageIsoCode(const std::string& cultureCode) {
    try {
        // Named throws before SetCurrent is reached, so an unknown code leaves the current culture
        // as it was. Other exceptions pass on to the caller.
        Culture::SetCurrent(Culture::Named(cultureCode));
        return true;
    } catch (const Engine::UnknownCultureError&) {
        Logger()->Error("Culture Info is invalid for " + cultureCode + "! Using fallback to system setting (" +
                            Culture::Current().name + ")",
                        std::current_exception());
        return false;
    }
}

std::string Localize::Text(const std::string& textId) {
    return AddDebugSign(LocalizeText(textId));
}

std::string Localize::Text(const std::string& textId, const NamedReplacements& replacements) {
    // The lookup comes before the test of the settings, so that a missing Init is reported in
    // either case.
    const std::string* stored = FindText(textId);
    // FindText gives null both for this option and for an unknown id. The option returns the bare
    // id, while an unknown id below still gets the debug sign.
    if (Settings().AlwaysShowTextIds) return textId;
    if (!stored) return AddDebugSign(textId);
    std::string text = *stored;
    for (const auto& [name, value] : replacements.entries) {
        // Each replacement works on the result of the one before, so a value that contains a later
        // placeholder has that filled in too. Global replacements follow, and so also reach
        // placeholders brought in by the values.
        text = Engine::ReplaceAll(text, WrapPlaceHolderName(name), value);
    }
    return AddDebugSign(GlobalReplacements().Apply(std::move(text)));
}

std::string Localize::Text(const std::string& textId, const Engine::FormatArguments& args) {
    const std::string* stored = FindText(textId);
    if (Settings().AlwaysShowTextIds) return textId;
    // Takes positional arguments such as {0}, and does not apply the global replacements. An
    // unknown id is not treated as a format string.
    return AddDebugSign(stored ? Engine::FormatComposite(*stored, args) : textId);
}

std::string Localize::Url(const std::string& textId) {
    return LocalizeText(textId);
}

std::string Localize::Number(double number, int decimalPrecision) {
    return AddDebugSign(Loaded().formatter->FormatNumber(number, decimalPrecision));
}

std::string Localize::Currency(double number, int decimalPrecision) {
    return AddDebugSign(Loaded().formatter->FormatCurrency(number, decimalPrecision));
}

std::string Localize::Percentage(double number, int decimalPrecision) {
    return AddDebugSign(Loaded().formatter->FormatPercentage(number, decimalPrecision));
}

std::string Localize::Duration(double seconds, const FormattingOption& option) {
    return Duration(Engine::TimeSpan::FromSeconds(seconds), option);
}

std::string Localize::Duration(Engine::TimeSpan duration, const FormattingOption& option) {
    return AddDebugSign(
        Loaded().formatter->FormatDuration(duration, option ? option : Settings().DefaultDurationFormattingOption));
}

std::string Localize::DateTime(double seconds, const FormattingOption& option) {
    // The seconds are counted from DateTimeHelper::Epoch, not from now.
    return DateTime(DateTimeHelper::Epoch.AddSeconds(seconds), option);
}

std::string Localize::DateTime(Engine::DateTime dateTime, const FormattingOption& option) {
    return AddDebugSign(
        Loaded().formatter->FormatDateTime(dateTime, option ? option : Settings().DefaultDateTimeFormattingOption));
}

std::string Localize::WrapPlaceHolderName(const std::string& placeholderName) {
    // With wrapping on, the name "count" matches "{count}" in the text. With it off, the name must
    // already be written just as the text has it.
    return Settings().AutoWrapNamedPlaceholders ? "{" + placeholderName + "}" : placeholderName;
}

std::string Localize::LocalizeText(const std::string& textId) {
    const std::string* stored = FindText(textId);
    // An unknown id comes back unchanged, without global replacements.
    return stored ? GlobalReplacements().Apply(*stored) : textId;
}

std::string Localize::AddDebugSign(std::string text) {
    const Options& options = Settings();
    if (!options.DebugModeActive) return text;
    // A text put together from signed parts may hold the sign already. With "#" as the sign, "a#
    // b#" becomes "a b" here and leaves as "a b#".
    if (options.RemoveDoubleDebugSign) text = Engine::ReplaceAll(text, options.DebugSign, "");
    return text + options.DebugSign;
}

}  // namespace Core::Localization

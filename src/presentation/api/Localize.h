#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "presentation/api/LocalizeArguments.h"

namespace Core::Localization {

class IGlobalReplacements;
class ILocalizeFormatter;

/// Text ids, which ignore letter case, and their texts.
using Translations = std::map<std::string, std::string, Engine::LessIgnoringCase>;

struct LanguageVersion {
    LanguageVersion() = default;
    LanguageVersion(std::string version, Engine::DateTime deployTime);
    LanguageVersion(std::string version, const std::string& deployTime);

    /// Seconds since 1970; a text that is no 32-bit number counts as 0.
    static Engine::DateTime Convert(const std::string& deployTime);
    std::string ToString() const;

    std::string Version = "INVALID";
    Engine::DateTime DeployTime;
};

/// The text engine: the texts and the culture of the one loaded language. It knows nothing of the game. Every lookup
/// and every format throws std::logic_error while no language is loaded.
class Localize {
public:
    struct Options {
        LanguageVersion LoadedVersion;
        /// Appends `DebugSign` to every result, which shows what has not come through here.
        bool DebugModeActive = false;
        std::string DebugSign = "|";
        bool RemoveDoubleDebugSign = false;
        FormattingOption DefaultDurationFormattingOption;
        FormattingOption DefaultDateTimeFormattingOption;
        bool AutoWrapNamedPlaceholders = false;
        bool AlwaysShowTextIds = false;
    };

    static Options& Settings() { return Engine::Global<Options>(); }
    static void SetDefaultOptions();
    /// Applied to every lookup without positional arguments.
    static IGlobalReplacements& GlobalReplacements();

    /// False for an unknown culture code.
    static bool Init(Translations texts, const std::string& langCode, const LanguageVersion& version);
    static bool Init(Translations texts, const std::string& langCode, const LanguageVersion& version,
                     std::shared_ptr<ILocalizeFormatter> formatterToUse);
    static void Dispose();
    static bool IsInitialized();
    /// Makes that culture the current one. False, and nothing changes, when it is unknown.
    static bool SetLanguageIsoCode(const std::string& cultureCode);

    /// An id that the language lacks comes back as it is.
    static std::string Text(const std::string& textId);
    static std::string Text(const std::string& textId, const NamedReplacements& replacements);
    /// Throws `Engine::FormatError` when the text does not fit the arguments.
    static std::string Text(const std::string& textId, const Engine::FormatArguments& args);
    /// Never carries the debug sign.
    static std::string Url(const std::string& textId);

    static std::string Number(double number, int decimalPrecision);
    static std::string Currency(double number, int decimalPrecision);
    static std::string Percentage(double number, int decimalPrecision);
    static std::string Duration(double seconds, const FormattingOption& option = {});
    static std::string Duration(Engine::TimeSpan duration, const FormattingOption& option = {});
    static std::string DateTime(double seconds, const FormattingOption& option = {});
    static std::string DateTime(Engine::DateTime dateTime, const FormattingOption& option = {});

    static std::string WrapPlaceHolderName(const std::string& placeholderName);

private:
    static std::string LocalizeText(const std::string& textId);
    static std::string AddDebugSign(std::string text);
};

}  // namespace Core::Localization

namespace VEK::Pelora {
using Core::Localization::Localize;
}

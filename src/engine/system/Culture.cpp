/*
 * Turns ICU's locale data into plain Culture values: affixes, separators, group sizes and date
 * patterns. Named parses a language tag, refuses languages that ICU does not list, and fixes the
 * digits and calendar before it reads number styles and date patterns, since these depend on both.
 * The current culture is one shared value that starts from the device's language and country, and
 * SetCurrent replaces it whole.
 */
#include "engine/system/Culture.h"

#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Global.h"
#include "engine/system/DeviceLocale.h"

namespace Engine {
namespace {

/// Few fonts have the narrow no-break space or the true minus sign, so their common cousins stand in.
std::string ToUtf8(icu::UnicodeString text) {
    // The text is taken by value because findAndReplace changes it in place.
    std::string out;
    return text.findAndReplace(u"\u202F", u"\u00A0").findAndReplace(u"\u2212", u"-").toUTF8String(out);
}

// ICU parses any well-formed tag, even for a language that does not exist, so the language is
// looked up here. The region is not compared.
bool IsKnownLanguage(std::string_view language) {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    return std::ranges::any_of(std::span(locales, static_cast<std::size_t>(count)),
                               [&](const icu::Locale& locale) { return language == locale.getLanguage(); });
}

NumberStyle ReadNumberStyle(const icu::Locale& locale, UNumberFormatStyle kind) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> created(icu::NumberFormat::createInstance(locale, kind, status));
    const auto* format = dynamic_cast<const icu::DecimalFormat*>(created.get());
    // The cast gives null both when ICU made nothing and when it made another kind of format;
    // either way the style is a default NumberStyle.
    if (!format) return {};

    // Money has its own separators in ICU, and its decimals follow the currency, such as none for
    // yen. The other kinds show 2.
    const bool isMoney = kind == UNUM_CURRENCY;
    const Symbols& symbols = *format->getDecimalFormatSymbols();
    // Some locales group differently further left: with sizes 3 and 2, 1234567 is written
    // 12,34,567. ICU reports no second size as 0, and then the first one repeats.
    const int groupSize = format->getGroupingSize();
    // One buffer serves all four affixes, because ToUtf8 copies it before the next call overwrites
    // it.
    icu::UnicodeString affix;
    return {
        .positivePrefix = ToUtf8(format->getPositivePrefix(affix)),
        .positiveSuffix = ToUtf8(format->getPositiveSuffix(affix)),
        .negativePrefix = ToUtf8(format->getNegativePrefix(affix)),
        .negativeSuffix = ToUtf8(format->getNegativeSuffix(affix)),
        .decimalSeparator =
            ToUtf8(symbols.getSymbol(isMoney ? Symbols::kMonetarySeparatorSymbol : Symbols::kDecimalSeparatorSymbol)),
        .groupSeparator = ToUtf8(
            symbols.getSymbol(isMoney ? Symbols::kMonetaryGroupingSeparatorSymbol : Symbols::kGroupingSeparatorSymbol)),
        .firstGroupSize = groupSize,
        .otherGroupSize = format->getSecondaryGroupingSize() > 0 ? format->getSecondaryGroupingSize() : groupSize,
        .decimals = isMoney ? format->getMaximumFractionDigits() : 2,
    };
}

/// Turns ICU's pattern letters into ours. Years get four digits.
std::string ConvertPattern(const icu::SimpleDateFormat& format) {
    // Works letter by letter: "dd.MM.yy" becomes "dd.MM.yyyy", and "h:mm a" becomes "h:mm tt".
    icu::UnicodeString source;
    std::string out;
    bool isQuoted = false;
    char previous = 0;
    for (const char letter : ToUtf8(format.toPattern(source))) {
        // A run of year or day-half letters is written once, at its first letter; the repeats add
        // nothing.
        const bool isRepeat = letter == std::exchange(previous, letter);
        if (letter == '\'') isQuoted = !isQuoted;
        // Within quotes every letter takes the default branch, so literal text is copied
        // unchanged, as are the quotes themselves.
        switch (isQuoted ? '\'' : letter) {
            case 'y': out += isRepeat ? "" : "yyyy"; break;
            case 'a':
            case 'B': out += isRepeat ? "" : "tt"; break;
            case 'K': out += 'h'; break;
            case 'k': out += 'H'; break;
            case 'G': break;
            default: out += letter;
        }
    }
    return out;
}

void ReadDatePatterns(const icu::Locale& locale, Culture& culture) {
    using Format = icu::DateFormat;
    const std::unique_ptr<Format> createdDate(Format::createDateInstance(Format::kShort, locale));
    const std::unique_ptr<Format> createdTime(Format::createTimeInstance(Format::kMedium, locale));
    const auto* date = dynamic_cast<const icu::SimpleDateFormat*>(createdDate.get());
    const auto* time = dynamic_cast<const icu::SimpleDateFormat*>(createdTime.get());
    // Unless both are pattern-based, the culture keeps its default patterns and designators.
    if (!date || !time) return;

    culture.shortDatePattern = ConvertPattern(*date);
    culture.longTimePattern = ConvertPattern(*time);
    int32_t count = 0;
    // The array belongs to the time format's symbols, so it is copied while that format is alive.
    const icu::UnicodeString* halves = time->getDateFormatSymbols()->getAmPmStrings(count);
    if (count < 2) return;
    culture.amDesignator = ToUtf8(halves[0]);
    culture.pmDesignator = ToUtf8(halves[1]);
}

Culture DeviceCulture() {
    const DeviceLocale device = DeviceLocale::Read();
    try {
        // "de" and "AT" make "de-AT"; without a country the language stands alone.
        return Culture::Named(device.country.empty() ? device.language : device.language + "-" + device.country);
    } catch (const UnknownCultureError&) {
        return Culture::Named("en-US");
    }
}

// Constructing it reads the device's culture, so Current has a value before any call to
// SetCurrent.
struct CurrentCulture {
    Culture culture = DeviceCulture();
};

}  // namespace

const Culture& Culture::Invariant() {
    // Built once, on the first call, from the member defaults alone, with no ICU data.
    static const Culture kInvariant;
    return kInvariant;
}

Culture Culture::Named(std::string_view name) {
    if (name.empty()) return Invariant();

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(name), status);
    if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) {
        throw UnknownCultureError("Unknown culture: " + std::string(name));
    }

    Culture culture;
    // Taken before the keywords below are set, since they would otherwise show up in the tag as an
    // extension.
    culture.name = locale.toLanguageTag<std::string>(status);
    culture.languageCode = locale.getLanguage();
    // Formatting writes 0 to 9 and Gregorian dates, so it needs the symbols and patterns that go with those.
    locale.setKeywordValue("numbers", "latn", status);
    locale.setKeywordValue("calendar", "gregorian", status);
    culture.number = ReadNumberStyle(locale, UNUM_DECIMAL);
    culture.currency = ReadNumberStyle(locale, UNUM_CURRENCY);
    culture.percent = ReadNumberStyle(locale, UNUM_PERCENT);
    ReadDatePatterns(locale, culture);
    return culture;
}

const Culture& Culture::Current() {
    return Global<CurrentCulture>().culture;
}

void Culture::SetCurrent(Culture culture) {
    Global<CurrentCulture>().culture = std::move(culture);
}

}  // namespace Engine

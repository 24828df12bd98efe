/*
 * Formats values by the engine's current culture. Init puts replacement date and time patterns for
 * a few cultures into that culture, and FormatDateTime later picks them up through the general
 * format "G". The patterns are therefore state of the engine, not of the formatter, and setting
 * another culture afterwards drops them until Init runs again.
 */
#include "presentation/localization/core/SimpleFormatter.h"

#include <algorithm>

#include "engine/system/NumberFormat.h"

namespace Core::Localization {
namespace {

/// Null leaves the culture's own pattern.
struct Patterns {
    const char* culture;
    const char* shortDate;
    const char* longTime;
};

constexpr Patterns kPatterns[] = {
    {"zh-CN", "yyyy年MM月dd日", nullptr},   {"pl-PL", "dd.MM.yyyy", nullptr},
    {"bg-BG", nullptr, "HHчmmмssс"},        {"ja-JP", "yyyy年MM月dd日", "HH時間mm分ss秒"},
    {"hu-HU", "yyyy.MM.dd", "HHómmpss\\m"}, {"ko-KR", "yyyy년MM월dd일", "HH시간mm분ss초"},
};

std::string Format(double number, char kind, int decimalPrecision) {
    constexpr int kMostDecimals = 99;
    // Builds a format such as "N2" from the kind and the precision. A precision of -1 becomes 0
    // and one of 120 becomes 99, so the number after the letter stays within two digits.
    return Engine::FormatNumber(number, kind + std::to_string(std::clamp(decimalPrecision, 0, kMostDecimals)));
}

std::string TwoDigits(int number) {
    return Engine::FormatNumber(number, "00");
}

}  // namespace

void SimpleFormatter::Init() {
    const auto patterns = std::ranges::find(kPatterns, Engine::Culture::Current().name, &Patterns::culture);
    // A culture without an entry stays as the engine set it.
    if (patterns == std::end(kPatterns)) return;
    // The patterns are changed on a local culture, which takes effect only when it is made current
    // below.
    Engine::Culture culture = Engine::Culture::Named(patterns->culture);
    if (patterns->shortDate) culture.shortDatePattern = patterns->shortDate;
    if (patterns->longTime) culture.longTimePattern = patterns->longTime;
    Engine::Culture::SetCurrent(std::move(culture));
}

std::string SimpleFormatter::FormatNumber(double number, int decimalPrecision) const {
    return Format(number, 'N', decimalPrecision);
}

std::string SimpleFormatter::FormatCurrency(double number, int decimalPrecision) const {
    return Format(number, 'C', decimalPrecision);
}

std::string SimpleFormatter::FormatPercentage(double number, int decimalPrecision) const {
    return Format(number, 'P', decimalPrecision);
}

std::string SimpleFormatter::FormatDuration(Engine::TimeSpan duration, const FormattingOption& option) const {
    // The sign is written once, in front of the positive span: -90000 ms gives "-" and then
    // "00:01:30". A negative span of less than one second gets no minus sign.
    if (duration.milliseconds <= -1000) return "-" + FormatDuration({-duration.milliseconds}, option);
    const std::string hours = TwoDigits(duration.Hours());
    const std::string minutes = TwoDigits(duration.Minutes());
    const std::string seconds = TwoDigits(duration.Seconds());
    // Days appear only when there are some: 90061000 ms gives "1.01:01:01", and without the day it
    // would be "01:01:01".
    return duration.Days() != 0 ? Engine::FormatComposite("{0}.{1}:{2}:{3}", {duration.Days(), hours, minutes, seconds})
                                : Engine::FormatComposite("{0}:{1}:{2}", {hours, minutes, seconds});
}

std::string SimpleFormatter::FormatDateTime(Engine::DateTime dateTime, const FormattingOption&) const {
    return Engine::FormatDateTime(dateTime, "G");
}

}  // namespace Core::Localization

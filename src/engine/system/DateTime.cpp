/*
 * Reads the clock, shifts times and writes them by a pattern, all on a plain count of microseconds
 * since 1970. FormatDateTime settles the short forms and hands a full pattern to WritePattern,
 * which splits the count into calendar fields and consumes the pattern run by run. Local time is
 * the UTC count with the offset already added, so gmtime_r suits both and no zone is applied
 * twice.
 */
#include "engine/system/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"

namespace Engine {
namespace {

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kEarliest = -62'135'596'800 * kSecond;
constexpr std::int64_t kLatest = 253'402'300'800 * kSecond - 1;

std::string WritePattern(DateTime value, std::string_view pattern, const Culture& culture) {
    // The remainder is made positive so that times before 1970 round down: -1 gives the fraction
    // 999999 and the second -1, which is 23:59:59 on the last day of 1969.
    const std::int64_t fraction = (value.microseconds % kSecond + kSecond) % kSecond;
    const std::time_t seconds = (value.microseconds - fraction) / kSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    const int year = fields.tm_year + 1900;

    std::string out;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        const auto write = [&](int number) { out += fmt::format("{:0{}}", number, std::min<std::size_t>(length, 2)); };
        switch (letter) {
            case 'y': out += fmt::format("{:0{}}", length <= 2 ? year % 100 : year, length); break;
            case 'M': write(fields.tm_mon + 1); break;
            case 'd': write(fields.tm_mday); break;
            case 'H': write(fields.tm_hour); break;
            // Hours 0 and 12 both give 12, and 13 gives 1.
            case 'h': write((fields.tm_hour + 11) % 12 + 1); break;
            case 'm': write(fields.tm_min); break;
            case 's': write(fields.tm_sec); break;
            // Cut, not rounded: 7500 microseconds under "fff" give "007". More than six letters
            // still give six digits.
            case 'f': out += fmt::format("{:06}", fraction).substr(0, length); break;
            case 't': out += fields.tm_hour < 12 ? culture.amDesignator : culture.pmDesignator; break;
            case '\\':
                out += pattern.substr(1, 1);
                length = 2;
                break;
            case '\'': {
                // Without a closing apostrophe the quotation runs to the end. The length is then
                // one too many, which the limit on remove_prefix absorbs.
                const std::size_t end = std::min(pattern.find('\'', 1), pattern.size());
                out += pattern.substr(1, end - 1);
                length = end + 1;
                break;
            }
            default: out.append(length, letter);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return out;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The whole span of valid dates, rounded up to a second. Longer steps end at the limits of
    // AddSeconds anyway, and the bound keeps its sum from overflowing.
    constexpr auto kLongestWholeSeconds = (kLatest - kEarliest) / kSecond + 1;
    constexpr auto kLongest = static_cast<double>(kLongestWholeSeconds);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000)};
}

DateTime DateTime::UtcNow() {
    return {Clock::UtcMicroseconds()};
}

DateTime DateTime::LocalNow() {
    return {Clock::UtcMicroseconds() + Clock::LocalOffsetSeconds() * kSecond};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {std::clamp(microseconds + TimeSpan::FromSeconds(seconds).milliseconds * 1000, kEarliest, kLatest)};
}

std::string FormatDateTime(DateTime value, std::string_view pattern, const Culture& culture) {
    if (pattern == "d") return WritePattern(value, culture.shortDatePattern, culture);
    if (pattern == "T") return WritePattern(value, culture.longTimePattern, culture);
    if (pattern.empty() || pattern == "G") {
        return WritePattern(value, culture.shortDatePattern + " " + culture.longTimePattern, culture);
    }
    return WritePattern(value, pattern, culture);
}

}  // namespace Engine

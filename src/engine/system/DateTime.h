#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/Culture.h"

namespace Engine {

/// A length of time, and its pieces as a clock would show them.
struct TimeSpan {
    /// Rounded to the nearest millisecond, halves away from zero.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t milliseconds = 0;
};

/// What a calendar and a clock show. It does not know its zone, so local and UTC values compare as they read.
struct DateTime {
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Rounded to the nearest millisecond, and kept within the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(microseconds - earlier.microseconds) / 1'000'000;
    }

    auto operator<=>(const DateTime&) const = default;

    /// Since 1970-01-01 00:00.
    std::int64_t microseconds = 0;
};

/// Writes a date and time by a pattern of yyyy, yy, MM, dd, HH, hh (12-hour), mm, ss, fff (fraction) and tt (AM or PM);
/// a single letter drops the leading zero. Every other character stands for itself, as does one after a backslash or
/// between apostrophes. "d" alone is the culture's short date, "T" its long time, and "" or "G" both.
std::string FormatDateTime(DateTime value, std::string_view pattern, const Culture& culture = Culture::Current());

}  // namespace Engine

/*
 * Sends a log message to the logger that the application installed or, when there is none, to the
 * engine's own log. Both `Log::Write` overloads look up the one global `Sink` per call, so
 * `SetLogger` takes effect from the next message. The engine path for messages adds the time and
 * colours the source type's name; an installed logger gets name, message and context unformatted.
 */
#include "app/api/Log.h"

#include <fmt/core.h>
#include <cmath>
#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/system/DateTime.h"

namespace VEK::Pelora {

namespace {

struct Sink {
    Owned<ILog> _internallogger;
};

/// A hue from the name's hash. Hues below -1/6 have no sector, and come out black.
Color StringToColor(std::string_view value) {
    constexpr float kSaturation = 0.7f;
    constexpr float v = 0.7f;
    // The hash is cut to 32 signed bits and scaled to the range -6 to 6. For 0x40000000 that is 3
    // with fraction 0, which gives {0.21, 0.7, 0.7}.
    const float sixths =
        6 * (static_cast<float>(static_cast<std::int32_t>(std::hash<std::string_view>()(value))) * 0x1p-31f);
    const float fraction = sixths - std::floor(sixths);
    const float p = v * (1 - kSaturation);
    const float q = v * (1 - kSaturation * fraction);
    const float t = v * (1 - kSaturation * (1 - fraction));
    switch (static_cast<int>(std::floor(sixths))) {
        case 0:
        // Reached because the largest hashes round up to 2^31 as a float, which makes `sixths`
        // exactly 6.
        case 6: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        case 5:
        case -1: return {v, p, q};
        default: return Color::Black();
    }
}

std::string ColorToHex(Color color) {
    // Clamping keeps a channel to two digits: 0.21 becomes 54, printed as 36.
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void Log::SetLogger(Owned<ILog> logger) {
    Global<Sink>()._internallogger = std::move(logger);
}

void Log::Write(LogLevel level, const std::type_info& source, std::string_view message, const Object* context) {
    const std::string name = SimpleTypeName(source);
    if (const Owned<ILog> sink = Global<Sink>()._internallogger) {
        // A level other than Info and Warning goes to `LogError`.
        const auto write = level == LogLevel::Info      ? &ILog::Log
                           : level == LogLevel::Warning ? &ILog::LogWarning
                                                        : &ILog::LogError;
        (*sink.*write)(name, message, context);
        return;
    }
    WriteLog(level, fmt::format("[{}][<color=#{}>{}</color>] {}", FormatDateTime(DateTime::LocalNow(), "HH:mm:ss"),
                                ColorToHex(StringToColor(name)), name, message));
}

void Log::Write(const std::type_info& source, const std::exception_ptr& failure, const Object* context) {
    if (const Owned<ILog> sink = Global<Sink>()._internallogger) {
        sink->LogException(SimpleTypeName(source), failure, context);
    } else {
        LogException(failure);
    }
}

}  // namespace VEK::Pelora

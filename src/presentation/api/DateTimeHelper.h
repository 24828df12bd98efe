#pragma once

#include "engine/system/DateTime.h"

namespace Core::Localization::DateTimeHelper {

inline constexpr Engine::DateTime Epoch{};

inline Engine::DateTime FromUnixTimeStamp(std::int64_t seconds) {
    return Epoch.AddSeconds(static_cast<double>(seconds));
}

/// Whole seconds, cut toward zero. A local time counts as if it were UTC.
inline std::int64_t ToUnixTime(Engine::DateTime dateTime) {
    return dateTime.microseconds / 1'000'000;
}

}  // namespace Core::Localization::DateTimeHelper

namespace VEK::Pelora {
namespace DateTimeHelper = Core::Localization::DateTimeHelper;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/Culture.h"
#include "engine/system/FormatError.h"

namespace Engine {

/// Writes a number by a format, rounding halves away from zero. Throws FormatError for a format that does not apply.
///
/// | format        | meaning                                                                                  |
/// |---------------|------------------------------------------------------------------------------------------|
/// | "", "G", "G4" | general: up to 7 significant digits of a float, 15 of a double; 1.5E+20 when that is short |
/// | "F3", "N0"    | that many decimals, without and with group separators                                    |
/// | "C2", "P1"    | currency; per cent, after multiplying by 100                                             |
/// | "D4", "X2"    | whole numbers only: decimal or hexadecimal, padded with zeros                            |
/// | "#,##0.0# kg" | a picture: 0 always shows a digit, # only a significant one, a comma groups, % scales    |
std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture = Culture::Current());
std::string FormatNumber(float value, std::string_view format, const Culture& culture = Culture::Current());
std::string FormatNumber(double value, std::string_view format, const Culture& culture = Culture::Current());

inline std::string FormatNumber(int value, std::string_view format, const Culture& culture = Culture::Current()) {
    return FormatNumber(std::int64_t{value}, format, culture);
}

}  // namespace Engine

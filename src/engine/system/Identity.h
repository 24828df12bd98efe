#pragma once

#include <cstddef>
#include <string>

namespace Engine {

/// From the system's generator: fit for keys, and untouched by `Random::Seed`.
std::string SecureRandomBytes(std::size_t count);

/// A random UUID (version 4): lower case, in groups of 8-4-4-4-12 digits.
std::string NewUuid();

/// 32 lower-case hexadecimal digits, drawn once for each installation. It says nothing about the machine, and it
/// outlasts clearing the preferences.
std::string DeviceIdentifier();

}  // namespace Engine

#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/ScopeExit.h"

namespace Testing {

/// Sets a variable of the environment for as long as it exists.
inline auto WithEnvironment(const char* name, const std::string& value) {
    const char* before = std::getenv(name);
    std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv(name, value.c_str(), 1);
    return Engine::ScopeExit([name, kept] { kept ? setenv(name, kept->c_str(), 1) : unsetenv(name); });
}

}  // namespace Testing

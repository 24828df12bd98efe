#pragma once

#include <string>
#include "app/api/Pelora.h"

namespace VEK::Pelora {

/// What the command line said: `Global<LaunchOptions>()`. A URL that is not empty replaces the one in the content.
struct LaunchOptions {
    std::string gatewayUrl;
    /// With scheme, port and endpoint path.
    std::string serverUrl;
    std::string contentUrl;
    /// Takes records at "/tracking" and "/log".
    std::string telemetryUrl;
    /// The developer commands are installed.
    bool hasConsole = false;
    /// No window, so nobody can answer a dialog: an error that would wait for its button ends the client instead.
    bool isHeadless = false;
};

}  // namespace VEK::Pelora

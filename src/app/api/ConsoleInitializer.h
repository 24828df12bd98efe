#pragma once

#include "app/api/Initializers.h"
#include "app/api/LaunchOptions.h"
#include "engine/core/Global.h"

namespace VEK::Pelora {

/// A start-up step that installs developer commands, but only in a client that was started with its console.
class ConsoleInitializer : public SyncInitializer {
public:
    std::string Initialize() final {
        if (Global<LaunchOptions>().hasConsole) InstallCommands();
        return "";
    }

private:
    /// Making a set of commands registers them, and the console keeps it alive.
    virtual void InstallCommands() = 0;
};

}  // namespace VEK::Pelora

#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

namespace Engine {

/// The running client as the platform sees it: its folders, its pace and its life in the foreground.
class Application {
public:
    static Application& Get() { return Global<Application>(); }

    static constexpr const char* kPlatform = "Android";
    static constexpr const char* kVersion = "1.0.0";

    /// The app's read-only data: the built-in store and the bundles shipped with it.
    std::string appFolder;
    /// Preferences and secrets.
    std::string dataFolder;
    /// Downloaded bundles.
    std::string cacheFolder;

    /// 0 or less leaves the pace to the platform.
    int targetFrameRate = -1;
    int verticalSyncCount = 1;

    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    Signal<> quitting;
    Signal<> lowMemory;
    /// Follows each pause, focus loss and quit notice, when the process may die next.
    Signal<> leftForeground;

    /// Ends the client after this frame. The first code given holds.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return _exitCode; }

    /// Called by the platform. Every listener hears it, whatever the others throw.
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void NotifyLowMemory();

private:
    std::optional<int> _exitCode;
};

}  // namespace Engine

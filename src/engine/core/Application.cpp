/*
 * Relays platform notices to signals, with each listener guarded on its own, and follows a pause,
 * focus loss or quit with leftForeground.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

template <class... Args>
void RaiseGuarded(const Signal<Args...>& signal, Args... args) {
    for (const auto& listener : signal.Listeners()) Guarded([&] { listener(args...); });
}

}  // namespace

void Application::Quit(int exitCode) {
    // Tests whether a code is present, not its value, so Quit(0) followed by Quit(3) still leaves
    // 0.
    if (!_exitCode) _exitCode = exitCode;
}

void Application::NotifyPause(bool isPaused) {
    RaiseGuarded(pauseChanged, isPaused);
    if (isPaused) RaiseGuarded(leftForeground);
}

void Application::NotifyFocus(bool hasFocus) {
    RaiseGuarded(focusChanged, hasFocus);
    if (!hasFocus) RaiseGuarded(leftForeground);
}

void Application::NotifyQuit() {
    RaiseGuarded(quitting);
    RaiseGuarded(leftForeground);
}

void Application::NotifyLowMemory() {
    RaiseGuarded(lowMemory);
}

}  // namespace Engine

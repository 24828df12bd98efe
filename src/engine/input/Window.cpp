/*
 * Owns the SDL window and its OpenGL ES context, and passes what the platform reports to Screen,
 * Input and Application. An ordinary window is made as soon as it is opened, while a headless one
 * waits for the first RequireContext. Screen gets the requested size first and the real drawable
 * size once a window exists. PollEvents offers each event to the input translation first and
 * treats the rest as changes to the window or the application.
 */
#include "engine/input/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "engine/input/Screen.h"

namespace Engine {
namespace {

// The user cannot shrink the window below this; the size first asked for is not checked against it
// here.
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

/// With no display SDL falls back to drivers that show nothing.
bool DriverShowsWindows() {
    // SDL has no driver name until its video part is running, so the caller must check that first.
    // Create does it by testing _hasVideo before this call.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// After a fallback SDL's error text is left over from elsewhere, so the driver it chose and the displays it was
/// pointed at say more: a display that is named but refused its connection, or none at all.
std::string WhyNoWindow(bool hasVideo) {
    // A fallback with DISPLAY set to :1 reads "video driver offscreen, DISPLAY :1, no
    // WAYLAND_DISPLAY". A variable that is set but empty is reported as missing.
    std::string reason = hasVideo ? std::string("video driver ") + SDL_GetCurrentVideoDriver() : SDL_GetError();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        reason += value && *value ? std::string(", ") + variable + " " + value : std::string(", no ") + variable;
    }
    return reason;
}

// Must run before the video subsystem starts, because SDL picks its driver at that moment. The
// reset drops an override left by an earlier headless attempt.
void SetHints(bool isHeadless) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The runtime answers termination signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a finger as a mouse, and one touch would arrive as two kinds
    // of input.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks an X11 window manager to switch compositing off for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

// Takes things down in the reverse order of their making, as the context depends on the window and
// both on the video subsystem. Each step is skipped if it was never reached, as with a headless
// window that drew nothing.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const WindowOptions& options) {
    _options = options;
    // A headless run keeps these values for good. With a real window UpdateScreen replaces them
    // below, since the system may grant another size.
    Global<Screen>().SetSize(options.width, options.height);
    Global<Screen>().SetCurrentDisplay({.width = options.width, .height = options.height});
    if (IsHeadless()) return;
    RequireContext();
    UpdateScreen();
}

void Window::Create() {
    SetHints(IsHeadless());
    // Remembered so that a second attempt after a failure does not start the subsystem again; the
    // destructor stops it only once.
    _hasVideo = _hasVideo || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A headless start is let through, because the offscreen driver it asks for is among those
    // that show nothing.
    if (!IsHeadless() && (!_hasVideo || !DriverShowsWindows())) {
        throw std::runtime_error(
            "There is no display to open a window on. Start from a desktop, or with --headless. (" +
            WhyNoWindow(_hasVideo) + ")");
    }
    if (!_hasVideo) Fail("Cannot draw off screen");

    // These attributes apply to windows and contexts made afterwards, so they have to come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // With high density allowed, the size here is in points and the drawable can have more pixels,
    // for example 2560 by 1440 for 1280 by 720.
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("Cannot open a window for OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
}

// Cheap to call repeatedly. If the context fails, the window stays, and the next call tries only
// the context again.
void Window::RequireContext() {
    if (_context) return;
    if (!_window) Create();
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3");
}

// Needs the window, so RequireContext must have succeeded before. A negative sync count is treated
// as 0, which means no waiting.
void Window::Present() {
    const int interval = std::max(Application::Get().verticalSyncCount, 0);
    // _swapInterval starts empty and so differs from every number, which makes the first call set
    // the interval. Later calls set it only after a change.
    if (_swapInterval != interval) {
        _swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(_window);
}

void Window::PollEvents() {
    if (IsHeadless()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        glm::ivec2 windowSize;
        // This size is in points while Screen holds pixels; the translation needs both to place
        // the mouse on a dense display.
        SDL_GetWindowSize(_window, &windowSize.x, &windowSize.y);
        if (auto input = ToInputEvent(event, windowSize, Global<Screen>().Size())) {
            Global<Input>().Push(std::move(*input));
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            SetMinimized(event.type == SDL_APP_WILLENTERBACKGROUND);
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Application::Get().NotifyLowMemory();
        } else if (event.type == SDL_QUIT) {
            Application::Get().Quit();
        }
    }
}

void Window::HandleWindowEvent(int event) {
    switch (event) {
        // Moving to another display can change the pixel density as well as the display's own
        // figures.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Restored, maximised and shown all mean that the window is no longer minimised. Several
        // may come for one action; SetMinimized passes on only a real change.
        case SDL_WINDOWEVENT_SHOWN: SetMinimized(event == SDL_WINDOWEVENT_MINIMIZED); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::Get().NotifyFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED); break;
        default: break;
    }
}

void Window::SetMinimized(bool isMinimized) {
    // Minimising and going to the background share this flag, so Application hears of a pause once
    // even if both are reported.
    if (std::exchange(_isMinimized, isMinimized) != isMinimized) Application::Get().NotifyPause(isMinimized);
}

void Window::UpdateScreen() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen& screen = Global<Screen>();
    screen.SetSize(pixels.x, pixels.y);

    SDL_DisplayMode mode;
    // If the query fails, Screen keeps the display it knew before, while the size in pixels has
    // already been updated.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0) {
        Screen::Display display{mode.w, mode.h, mode.refresh_rate,
                                (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0};
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &display.dotsPerInch, nullptr, nullptr);
        screen.SetCurrentDisplay(display);
    }
}

}  // namespace Engine

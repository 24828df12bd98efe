#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Pictures are drawn off screen, and no display is needed.
    bool isHeadless = false;
};

/// The platform's window and its OpenGL ES 3 context; reached as `Global<Window>()`. It is headless until it is opened
/// otherwise, and a headless one costs nothing until something is drawn.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Throws, with a message for the player, when there is no display.
    void Open(const WindowOptions& options);
    bool IsHeadless() const { return _options.isHeadless; }
    /// False while it is headless or minimised.
    bool IsVisible() const { return !IsHeadless() && !_isMinimized; }

    /// Hands what the platform has to say to `Input`, `Screen` and `Application`.
    void PollEvents();

    /// Makes the context at the first call. Throws when the machine has none to give.
    void RequireContext();
    /// Shows what was drawn into the default framebuffer.
    void Present();

private:
    void Create();
    void UpdateScreen();
    void HandleWindowEvent(int event);
    void SetMinimized(bool isMinimized);

    WindowOptions _options{.isHeadless = true};
    bool _hasVideo = false;
    bool _isMinimized = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<int> _swapInterval;
};

}  // namespace Engine

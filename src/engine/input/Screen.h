#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The area that the game is drawn on; reached as `Global<Screen>()`. The window keeps it up to date.
class Screen {
public:
    /// The display that the window is on.
    struct Display {
        int width = 1280;
        int height = 720;
        int refreshRate = 60;
        bool isFullscreen = false;
        /// 0 when the display does not tell.
        float dotsPerInch = 0;
    };

    /// In pixels, at least 1.
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    void SetSize(int width, int height) {
        _width = width > 1 ? width : 1;
        _height = height > 1 ? height : 1;
    }

    const Display& CurrentDisplay() const { return _display; }
    void SetCurrentDisplay(const Display& display) { _display = display; }

private:
    int _width = 1280;
    int _height = 720;
    Display _display;
};

}  // namespace Engine

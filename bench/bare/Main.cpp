// The yardstick for start-up time and memory: it opens the client's window, draws one empty frame and exits.
// It prints its process status, which holds its peak memory.

#include <GLES3/gl3.h>

#include <fstream>
#include <iostream>

#include "engine/core/Global.h"
#include "engine/input/Window.h"

int main() {
    try {
        Engine::Window& window = Engine::Global<Engine::Window>();
        window.Open({.title = "Bare"});
        glClear(GL_COLOR_BUFFER_BIT);
        window.Present();
        glFinish();
        std::cout << std::ifstream("/proc/self/status").rdbuf();
        Engine::DestroyGlobals();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelora-bare: " << error.what() << '\n';
        return 1;
    }
}

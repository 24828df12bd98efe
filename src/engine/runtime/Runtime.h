#pragma once

#include <optional>
#include <string>

namespace Engine {

class TypeRegistry;

struct RuntimeOptions {
    /// See `Application`.
    std::string appFolder;
    std::string dataFolder;
    std::string cacheFolder;

    std::string windowTitle;
    int width = 1280;
    int height = 720;
    /// No window and no sound device; frames that are drawn go to an off-screen picture.
    bool headless = false;
};

enum class Drawing { Draw, Skip };

/// One running client: it owns everything process-wide, and steps the frames. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame, of the given length or as measured.
    void Step(std::optional<float> deltaTime = std::nullopt, Drawing drawing = Drawing::Draw);

    /// Steps until the client quits or is told to by SIGINT or SIGTERM, and returns its exit code.
    int Run();
};

/// Every class of the engine that content can name.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine

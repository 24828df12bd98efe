#pragma once

#include "app/api/Toolbox.h"
#include "support/EngineTest.h"

namespace Testing {

/// The engine with the game's types and a toolbox of the core services: ticker, clock, events, pools, save store and
/// keys. A test adds the services that it is about.
class ServiceTest : public EngineTest {
public:
    ServiceTest();

    /// A new runtime on the same folders, with only the core services.
    void RestartWithServices();

    /// Packs source files into the app's folder and registers the real asset loader on it. Once for each test; the
    /// GUID of "things/bell.yaml" is `Engine::GuidOf("things/bell")`.
    void InstallContent(const std::map<std::string, std::string>& sources);

    /// Registers a service asset written as in the toolbox's list: "{asset: TimeService}".
    void AddServiceAsset(const std::string& yaml);
    /// Creates an object under the toolbox and registers its components: "{MonoErrorService: }".
    Engine::Ref<Engine::SceneObject> AddServiceObject(const std::string& yaml);

private:
    void StartServices();
};

}  // namespace Testing

#include "app/framework/Modularity.h"

#include <fmt/core.h>
#include "engine/core/Application.h"

namespace VEK::Pelora {

Modularity::Modularity() {
    const auto dependencies = MakeOwned<DependencyManager>();
    const auto modules = MakeOwned<ModuleManager>(dependencies, dependencies, dependencies);
    _dependencyMapper = dependencies;
    _dependencyUnmapper = dependencies;
    _dependencyProvider = dependencies;
    _moduleManager = modules;
    _moduleEngineHostCalls = modules;
}

void Modularity::AddOnReadyCallback(Callback<> callback) {
    if (Initialized())
        throw std::logic_error("You are adding callbacks way too late! Modularity was already initialized!");
    Instance()->_onReadyCallbacks.push_back(std::move(callback));
}

void Modularity::OverrideDependencyHandling(Owned<IDependencyMapper> mapper, Owned<IDependencyUnmapper> unmapper,
                                            Owned<IDependencyProvider> provider) {
    Instance()->_dependencyMapper = std::move(mapper);
    Instance()->_dependencyUnmapper = std::move(unmapper);
    Instance()->_dependencyProvider = std::move(provider);
}

void Modularity::OverrideModuleHandling(Owned<IModuleManager> moduleManager,
                                        Owned<IModuleEngineHostCalls> moduleEngineHostCalls) {
    Instance()->_moduleManager = std::move(moduleManager);
    Instance()->_moduleEngineHostCalls = std::move(moduleEngineHostCalls);
}

void Modularity::ThrowUnmapped(const std::type_info& type, const std::string& name) {
    throw std::runtime_error(name == NoName ? fmt::format("Modularity has no mapping for type {0}", FullTypeName(type))
                                            : fmt::format("Modularity has no mapping for type {0} with name '{1}'",
                                                          FullTypeName(type), name));
}

void Modularity::OnCreated() {
    Application::Get().pauseChanged.Add(
        {this, [this](bool isPaused) { _moduleEngineHostCalls->OnApplicationPause(isPaused); }});
}

void Modularity::OnStarted() {
    const Ref<ICoreLogger> logger = CoreLoggerFactory::GetLogger(*this);
    logger->Debug("Initializing Modularity " + CommonsModule::Version().ToString());
    if (_initialized) {
        logger->Warn("Already initialized Modularity once! Don't do it again!");
        return;
    }
    _moduleManager->InitializeAll();
    _initialized = true;
    logger->Debug("Modularity onReady callbacks triggering...");
    for (const Callback<>& callback : std::vector(_onReadyCallbacks)) callback();
    _onReadyCallbacks.clear();
}

void Modularity::OnDestroyed() {
    Singleton::OnDestroyed();
    _moduleEngineHostCalls->OnDestroy();
}

void Modularity::Dispose() {
    _moduleManager->UninitializeAll();
    Singleton::Dispose();
}

}  // namespace VEK::Pelora

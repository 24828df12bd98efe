#pragma once

#include "app/framework/Modules.h"
#include "app/framework/Singleton.h"

namespace VEK::Pelora {

/// The framework's registry of services and modules. The game has its toolbox instead, and never asks for this.
class Modularity : public Singleton<Modularity> {
public:
    Modularity();

    static bool Initialized() { return Instance()->_initialized; }
    static void SetInitialized(bool initialized) { Instance()->_initialized = initialized; }
    /// Throws once it is initialised.
    static void AddOnReadyCallback(Callback<> callback);

    static void OverrideDependencyHandling(Owned<IDependencyMapper> mapper, Owned<IDependencyUnmapper> unmapper,
                                           Owned<IDependencyProvider> provider);
    static void OverrideModuleHandling(Owned<IModuleManager> moduleManager,
                                       Owned<IModuleEngineHostCalls> moduleEngineHostCalls);
    static Ref<IModuleManager> GetModuleManager() { return Instance()->_moduleManager; }

    template <class T>
    static void MapService(const Owned<Object>& instance, const std::string& mappingName = NoName) {
        Instance()->_dependencyMapper->Map<T>(instance, mappingName);
    }
    template <class T>
    static void UnmapService(const std::string& mappingName = NoName) {
        Instance()->_dependencyUnmapper->Unmap<T>(mappingName);
    }
    template <class T>
    static bool HasService(const std::string& name = NoName) {
        return Instance()->_dependencyProvider->Get<T>(name) != nullptr;
    }
    /// Throws when there is none.
    template <class T>
    static Ref<T> GetService(const std::string& name = NoName) {
        if (!HasService<T>(name)) ThrowUnmapped(typeid(T), name);
        return Instance()->_dependencyProvider->Get<T>(name);
    }

    template <class T>
    static Ref<T> InstallModule(const std::string& moduleName = NoName) {
        return GetModuleManager()->Install<T>(moduleName);
    }
    template <class T>
    static void UninstallModule(const std::string& moduleName = NoName) {
        GetModuleManager()->Uninstall<T>(moduleName);
    }

    void Dispose() override;

private:
    [[noreturn]] static void ThrowUnmapped(const std::type_info& type, const std::string& name);

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override { _moduleEngineHostCalls->Update(); }
    void OnDestroyed() override;

    std::vector<Callback<>> _onReadyCallbacks;
    bool _initialized = false;
    Owned<IModuleManager> _moduleManager;
    Owned<IModuleEngineHostCalls> _moduleEngineHostCalls;
    Owned<IDependencyMapper> _dependencyMapper;
    Owned<IDependencyUnmapper> _dependencyUnmapper;
    Owned<IDependencyProvider> _dependencyProvider;
};

}  // namespace VEK::Pelora

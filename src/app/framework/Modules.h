#pragma once

#include <vector>
#include "app/framework/Dependencies.h"

namespace VEK::Pelora {

enum class ModuleCompatibility { QUORIN = 1 };

struct ModuleVersion {
    std::string ToString() const;

    ModuleCompatibility Compatibility{};
    int Major = 0;
    int Minor = 0;
    int Bugfix = 0;
    std::string Version;
};

namespace CommonsModule {

inline ModuleVersion Version() {
    return {ModuleCompatibility::QUORIN, 2, 12, 0, "QUORIN-2.12.0-SNAPSHOT"};
}

}  // namespace CommonsModule

/// What the engine tells modules.
class IModuleEngineHostCalls : public Interface {
public:
    virtual void Update() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class ICoreModule : public IModuleEngineHostCalls {
public:
    virtual void Initialize(IDependencyMapper& mapper) = 0;
    virtual void ResolveModuleDependencies(IDependencyProvider& provider) = 0;
    virtual void UnInitialize(IDependencyUnmapper& unmapper) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

/// A module must have its own three life-cycle steps; the engine's calls are optional.
class CoreModule : public Object, public ICoreModule {
public:
    void Update() override {}
    void OnDestroy() override {}
    void OnApplicationPause(bool) override {}
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

private:
    std::string _name;
};

/// Each operation throws `std::logic_error` when the module is there already, or is not there.
class IModuleManager : public Interface {
public:
    template <class T>
    Ref<T> Install(const std::string& moduleName = NoName) {
        return InstallAs(typeid(T), []() -> Owned<ICoreModule> { return MakeOwned<T>(); }, moduleName).template As<T>();
    }
    template <class T>
    void Uninstall(const std::string& moduleName = NoName) {
        UninstallAs(typeid(T), moduleName);
    }
    template <class T>
    void InitializeModule(const std::string& moduleName = NoName) {
        InitializeAs(typeid(T), moduleName);
    }

    /// Initialises all in install order, then lets all resolve their dependencies.
    virtual void InitializeAll() = 0;
    /// In reverse order. The modules stay installed.
    virtual void UninitializeAll() = 0;

private:
    virtual Ref<ICoreModule> InstallAs(const std::type_info& type, Owned<ICoreModule> (*create)(),
                                       const std::string& moduleName) = 0;
    virtual void UninstallAs(const std::type_info& type, const std::string& moduleName) = 0;
    virtual void InitializeAs(const std::type_info& type, const std::string& moduleName) = 0;
};

class ModuleManager : public Object, public IModuleManager, public IModuleEngineHostCalls {
public:
    ModuleManager(Owned<IDependencyMapper> mapper, Owned<IDependencyUnmapper> unmapper,
                  Owned<IDependencyProvider> provider);

    void InitializeAll() override;
    void UninitializeAll() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    Ref<ICoreModule> InstallAs(const std::type_info& type, Owned<ICoreModule> (*create)(),
                               const std::string& moduleName) override;
    void UninstallAs(const std::type_info& type, const std::string& moduleName) override;
    void InitializeAs(const std::type_info& type, const std::string& moduleName) override;
    Owned<ICoreModule> Installed(const std::type_info& type, const std::string& moduleName) const;

    /// Modules installed on the way take part.
    template <class Step>
    void ForEachModule(Step step);

    Owned<IDependencyMapper> _dependencyMapper;
    Owned<IDependencyUnmapper> _dependencyUnmapper;
    Owned<IDependencyProvider> _dependencyProvider;
    std::vector<Owned<ICoreModule>> _modules;
};

}  // namespace VEK::Pelora

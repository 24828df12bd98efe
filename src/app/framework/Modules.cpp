#include "app/framework/Modules.h"

#include <fmt/core.h>
#include "engine/core/Enum.h"

namespace VEK::Pelora {

std::string ModuleVersion::ToString() const {
    return Version.empty() ? fmt::format("{0}-{1}.{2}.{3}", EnumName(Compatibility), Major, Minor, Bugfix) : Version;
}

ModuleManager::ModuleManager(Owned<IDependencyMapper> mapper, Owned<IDependencyUnmapper> unmapper,
                             Owned<IDependencyProvider> provider)
    : _dependencyMapper(std::move(mapper)),
      _dependencyUnmapper(std::move(unmapper)),
      _dependencyProvider(std::move(provider)) {}

template <class Step>
void ModuleManager::ForEachModule(Step step) {
    for (std::size_t i = 0; i < _modules.size(); ++i) step(*Owned(_modules[i]));
}

Owned<ICoreModule> ModuleManager::Installed(const std::type_info& type, const std::string& moduleName) const {
    return Owned(_dependencyProvider->GetAs(type, moduleName).As<ICoreModule>());
}

Ref<ICoreModule> ModuleManager::InstallAs(const std::type_info& type, Owned<ICoreModule> (*create)(),
                                          const std::string& moduleName) {
    CoreLoggerFactory::GetLogger(*this)->Debug(
        fmt::format("Installing {0} with name '{1}'", FullTypeName(type), moduleName));
    if (Installed(type, moduleName)) {
        throw std::logic_error(
            fmt::format("Trying to install a module of type {0} with name {1} but this module already exists.",
                        FullTypeName(type), moduleName));
    }
    const Owned<ICoreModule> installed = create();
    installed->SetName(moduleName);
    _dependencyMapper->MapAs(type, installed.As<Object>(), moduleName);
    return _modules.emplace_back(installed);
}

void ModuleManager::InitializeAs(const std::type_info& type, const std::string& moduleName) {
    CoreLoggerFactory::GetLogger(*this)->Debug(
        fmt::format("Initializing {0} with name '{1}'", FullTypeName(type), moduleName));
    const Owned<ICoreModule> installed = Installed(type, moduleName);
    if (!installed) {
        throw std::logic_error(
            fmt::format("Trying to initialize module of type {0} with name '{1}' which wasn't previously installed",
                        FullTypeName(type), moduleName));
    }
    installed->Initialize(*_dependencyMapper);
    installed->ResolveModuleDependencies(*_dependencyProvider);
}

void ModuleManager::UninstallAs(const std::type_info& type, const std::string& moduleName) {
    CoreLoggerFactory::GetLogger(*this)->Debug(
        fmt::format("Uninstalling {0} with name '{1}'", FullTypeName(type), moduleName));
    const Owned<ICoreModule> installed = Installed(type, moduleName);
    if (!installed) {
        throw std::logic_error(
            fmt::format("Trying to uninstall module of type {0} with name '{1}' which wasn't previously installed",
                        FullTypeName(type), moduleName));
    }
    std::erase(_modules, installed);
    _dependencyUnmapper->UnmapAs(type, moduleName);
    installed->UnInitialize(*_dependencyUnmapper);
}

void ModuleManager::InitializeAll() {
    ForEachModule([this](ICoreModule& each) { each.Initialize(*_dependencyMapper); });
    ForEachModule([this](ICoreModule& each) { each.ResolveModuleDependencies(*_dependencyProvider); });
}

void ModuleManager::UninitializeAll() {
    CoreLoggerFactory::GetLogger(*this)->Debug(
        fmt::format("There are  {0} installed modules to be uninstalled", _modules.size()));
    for (const Owned<ICoreModule>& each : std::vector(_modules.rbegin(), _modules.rend()))
        each->UnInitialize(*_dependencyUnmapper);
}

void ModuleManager::Update() {
    ForEachModule([](ICoreModule& each) { each.Update(); });
}

void ModuleManager::OnDestroy() {
    ForEachModule([](ICoreModule& each) { each.OnDestroy(); });
}

void ModuleManager::OnApplicationPause(bool pauseStatus) {
    ForEachModule([pauseStatus](ICoreModule& each) { each.OnApplicationPause(pauseStatus); });
}

}  // namespace VEK::Pelora

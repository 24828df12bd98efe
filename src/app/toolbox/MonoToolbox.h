#pragma once

#include <cstdint>
#include <unordered_map>

#include "app/api/Initializers.h"
#include "app/api/Toolbox.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// Registers its listed assets, then the components on and below it, and is kept across scene loads.
class MonoToolbox : public Component, public IToolbox {
public:
    static void Describe(Type<MonoToolbox>& type);

    void AddTool(Owned<Object> newTool) override;

private:
    void OnCreated() override;
    Detail::Link Find(WantedType wanted) override;

    std::vector<Ref<DataAsset>> _scriptableTools;
    std::unordered_map<const std::type_info*, Detail::Link> _cache;
    std::vector<Owned<Object>> _allTools;
    /// Where it stands among its own registrations, with an empty entry: owning itself would keep it for ever.
    size_t _ownPlace = SIZE_MAX;
};

/// Moves further components under the toolbox and registers them, then further assets.
class AddToToolboxInitializer : public SyncInitializer {
public:
    static void Describe(Type<AddToToolboxInitializer>& type);

    std::string Initialize() override;

private:
    std::vector<Ref<SceneObject>> _moveChildrenOfSceneObject;
    std::vector<Ref<DataAsset>> _moveDataAssets;
};

namespace ToolboxExtensions {

template <class T>
void AddDebugExtension(const Ref<IToolbox>& toolbox) {
    if (const auto host = toolbox.As<Component>()) {
        SceneObject::Create(TypeNameOf<T>(), host->GetSceneObject())->template AddComponent<T>();
    }
}

}  // namespace ToolboxExtensions

}  // namespace VEK::Pelora

/*
 * Holds the application's tools and finds them by type. The first toolbox created becomes the
 * current one and gathers its data assets and the components below it; later start-up steps add
 * more. A lookup takes the first tool in order of adding that fits the type, and remembers it.
 */
#include "app/toolbox/MonoToolbox.h"

#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

const Ref<IToolbox>& Toolbox::Current() {
    return Global<Ref<IToolbox>>();
}

void Toolbox::SetToolbox(Ref<IToolbox> toolbox) {
    Global<Ref<IToolbox>>() = std::move(toolbox);
}

void MonoToolbox::Describe(Type<MonoToolbox>& type) {
    type.Field("_scriptableTools", &MonoToolbox::_scriptableTools);
}

void MonoToolbox::OnCreated() {
    // A second toolbox, for example from a scene loaded again, leaves the current one in place and
    // gathers nothing.
    if (Toolbox::Current()) return;
    Scenes::Get().KeepAcrossLoads(GetSceneObject());
    for (const Ref<DataAsset>& asset : _scriptableTools) AddTool(Owned<Object>(asset));
    for (const Ref<Component>& component : GetSceneObject()->GetComponentsInChildren<Component>()) {
        if (component == this) {
            _ownPlace = _allTools.size();
            // An empty entry marks the toolbox's own place in the search order. Find puts this in
            // for it, so the toolbox does not own itself.
            _allTools.emplace_back();
        } else {
            AddTool(Owned<Object>(component));
        }
    }
    Toolbox::SetToolbox(this);
}

void MonoToolbox::AddTool(Owned<Object> newTool) {
    _allTools.push_back(std::move(newTool));
}

Detail::Link MonoToolbox::Find(WantedType wanted) {
    // Tools are only appended, so a remembered first match stays the first. Misses are not
    // remembered, which lets a tool added later be found.
    if (const auto known = _cache.find(wanted.type); known != _cache.end()) return known->second;
    for (size_t place = 0; place < _allTools.size(); ++place) {
        const bool isOwn = place == _ownPlace;
        if (void* target = wanted.cast(isOwn ? this : _allTools[place].Get())) {
            return _cache[wanted.type] = {target, isOwn ? Detail::LifetimeOf(this) : _allTools[place].Life()};
        }
    }
    return {};
}

void AddToToolboxInitializer::Describe(Type<AddToToolboxInitializer>& type) {
    type.Field("_moveChildrenOfSceneObject", &AddToToolboxInitializer::_moveChildrenOfSceneObject)
        .Field("_moveDataAssets", &AddToToolboxInitializer::_moveDataAssets);
}

std::string AddToToolboxInitializer::Initialize() {
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : _moveChildrenOfSceneObject) {
        // Collects everything before any object is moved, since the moves below change the trees
        // being searched.
        for (const Ref<Component>& each : object->GetComponentsInChildren<Component>()) components.push_back(each);
    }
    if (const auto host = Toolbox::Current().As<Component>()) {
        // Puts each object directly under the toolbox's object, which is kept across scene loads.
        for (const Ref<Component>& each : components)
            each->GetSceneObject()->SetParent(host->GetSceneObject(), Keep::LocalPlacement);
    }
    for (const Ref<Component>& each : components) Toolbox::AddTool(Owned<Object>(each));
    for (const Ref<DataAsset>& asset : _moveDataAssets) Toolbox::AddTool(Owned<Object>(asset));
    return "";
}

}  // namespace VEK::Pelora

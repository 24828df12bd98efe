/*
 * Holds the open scenes and the work lists of the frame. Loading links and activates whole trees
 * before their hooks run, and unloading takes the scene off the list before its objects are
 * destroyed. Components put themselves on the start and frame lists in `Refresh`, and the `Run`
 * methods work through these. Since hooks can add to a list that is being run, each loop either
 * swaps the list out first or fixes its length.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

void CollectTagged(const Ref<SceneObject>& object, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
    // The flag is inherited, so nothing below an inactive object can be active and the walk may
    // stop.
    if (!object->IsActiveInHierarchy()) return;
    if (object->Tag() == tag) found.push_back(object);
    for (const Owned<SceneObject>& child : object->ChildrenInPlace()) CollectTagged(child, tag, found);
}

Ref<SceneObject> FindNamed(const Ref<SceneObject>& object, std::string_view path, Search search) {
    if (search == Search::ActiveOnly && !object->IsActiveInHierarchy()) return nullptr;
    const std::size_t slash = path.find('/');
    if (object->Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return object;
        // With "A/B", a match on A leaves "B" for its children. Each step searches on downwards,
        // so B may lie at any depth below A. An object that does not match passes the whole path
        // on.
        path.remove_prefix(slash + 1);
    }
    for (const Owned<SceneObject>& child : object->ChildrenInPlace()) {
        if (Ref<SceneObject> found = FindNamed(child, path, search)) return found;
    }
    return nullptr;
}

}  // namespace

Scenes& Scenes::Get() {
    return Global<Scenes>();
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_open, [name](const Owned<Scene>& scene) { return scene->Name() == name; });
    return found == _open.end() ? nullptr : Ref(*found);
}

Scene& Scenes::Kept() {
    if (!_kept) {
        // Made on first use and not put in `_open`, so a load in `Single` mode does not unload it
        // and `Find` does not return it.
        _kept = MakeOwned<Scene>();
        _kept->_name = "KeptAcrossLoads";
    }
    return *_kept;
}

Ref<Scene> Scenes::Active() {
    // Falls back from the chosen scene to the first open one, then to the kept one, so new objects
    // have a place before any scene is loaded.
    return _active ? _active : _open.empty() ? Ref(&Kept()) : Ref(_open.front());
}

void Scenes::SetActive(const Ref<Scene>& scene) {
    _active = &*scene;
}

Ref<Scene> Scenes::Add(std::string name, std::vector<Owned<SceneObject>> roots, LoadSceneMode mode, int buildIndex) {
    while (mode == LoadSceneMode::Single && !_open.empty()) Unload(_open.back());
    const Owned<Scene> scene = MakeOwned<Scene>();
    scene->_name = std::move(name);
    scene->_buildIndex = buildIndex;
    _open.push_back(scene);

    std::vector<Owned<Component>> components;
    // Links and flags every root before the first hook, so a hook in the first root can already
    // find objects in the last.
    for (const Owned<SceneObject>& root : roots) {
        root->Link(nullptr, scene.Get());
        root->UpdateActivity(components);
    }
    for (const Owned<Component>& component : components) component->Refresh();
    Guarded([&] { sceneLoaded.Raise(scene); });
    return scene;
}

void Scenes::DestroyRoots(Scene& scene) {
    // Hooks may add roots while others go. One that is dying already is unlinked by the call that destroys it.
    const auto isLiving = [](const Owned<SceneObject>& root) { return !root->_isDying; };
    while (std::ranges::any_of(scene._roots, isLiving)) (*std::ranges::find_if(scene._roots, isLiving))->DestroyNow();
    // What remains are roots whose own `DestroyNow` is still running. Their pointer is cleared
    // because the scene may be freed before that call reaches `Unlink`.
    for (const Owned<SceneObject>& root : std::exchange(scene._roots, {})) root->_scene = nullptr;
}

void Scenes::Unload(const Ref<Scene>& scene) {
    const Owned<Scene> pin(scene);
    // Taken off the list first, so hooks that run during the unload no longer find the scene open;
    // the pin keeps it alive meanwhile.
    if (std::erase(_open, pin) == 0) throw std::runtime_error("The scene to unload is not open");
    if (_active == scene) _active = nullptr;
    DestroyRoots(*pin);
    pin->MarkDestroyed();
}

Task<> Scenes::UnloadAsync(Ref<Scene> scene) {
    if (scene) co_await EndOfFrame();
    Get().Unload(scene);
}

void Scenes::MoveToScene(const Ref<SceneObject>& object, const Ref<Scene>& scene) {
    const Owned<SceneObject> pin(&*object);
    Scene& target = *scene;
    if (!pin->GetScene()) throw std::logic_error("The template " + pin->Name() + " cannot be moved into a scene");
    pin->SetParent(nullptr);
    // Hooks run by `SetParent` may have destroyed or moved the object, so both are checked
    // afterwards.
    if (pin->_isDying || pin->_scene == &target) return;
    // Swaps root lists without hooks: the object is in a scene before and after, so its activity
    // does not change.
    pin->Unlink();
    pin->Link(nullptr, &target);
}

void Scenes::KeepAcrossLoads(const Ref<SceneObject>& object) {
    MoveToScene(object->Root(), &Kept());
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() const {
    std::vector<Ref<SceneObject>> roots;
    // Open scenes come before the kept one, which decides the match that `FindWithTag` and
    // `FindObject` return.
    for (const Owned<Scene>& scene : _open) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    if (_kept) roots.insert(roots.end(), _kept->_roots.begin(), _kept->_roots.end());
    return roots;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : AllRoots()) CollectTagged(root, tag, found);
    return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) const {
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Search search) const {
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (Ref<SceneObject> found = FindNamed(root, name, search)) return found;
    }
    return nullptr;
}

void Scenes::RunPendingStarts() {
    // A start hook may activate further components; they queue anew and are started in this same
    // call.
    while (!_pendingStarts.empty()) {
        for (const Ref<Component>& component : std::exchange(_pendingStarts, {})) {
            if (!component) continue;
            // Cleared even if the component is not running now, so that enabling it later can
            // queue it again.
            component->_awaitsStart = false;
            if (component->_isRunning && !std::exchange(component->_isStarted, true))
                component->Call(&Component::OnStarted);
        }
    }
}

void Scenes::RunFrameHooks() {
    std::erase_if(_frameList, [](const Ref<Component>& component) {
        if (!component) return true;
        // The default hooks clear their flags when first called, so a component that overrides
        // neither drops out at the next pass. Storing the result lets `Refresh` list it again
        // later.
        component->_isInFrameList = component->_isRunning && (component->_hasFrameHook || component->_hasLateFrameHook);
        return !component->_isInFrameList;
    });
    // Components added by a hook lie beyond `count` and get no frame hook until the next pass. The
    // index stays valid if the list grows.
    for (std::size_t i = 0, count = _frameList.size(); i < count; ++i) {
        Component* component = _frameList[i].Get();
        if (component && component->_isRunning && component->_isStarted && component->_hasFrameHook) {
            component->Call(&Component::OnFrame);
        }
    }
}

void Scenes::RunLateFrameHooks() {
    // Counted anew, so this includes components that frame hooks have added, provided they are
    // started.
    for (std::size_t i = 0, count = _frameList.size(); i < count; ++i) {
        Component* component = _frameList[i].Get();
        if (component && component->_isRunning && component->_isStarted && component->_hasLateFrameHook) {
            component->Call(&Component::OnLateFrame);
        }
    }
}

void Scenes::RunDeferredDestruction() {
    while (!_doomed.empty()) {
        // Destruction hooks may queue more, which the outer loop handles before returning.
        for (const Callback<>& destroy : std::exchange(_doomed, {})) destroy();
    }
}

void Scenes::DestroyEverything() {
    // What was kept across loads first holds the services, so it goes last.
    while (!_open.empty()) Unload(_open.back());
    // `DestroyRoots` takes the first living root each time, so reversing the list destroys the
    // latest root first.
    std::ranges::reverse(Kept()._roots);
    DestroyRoots(Kept());
    // Drops requests that the last hooks queued, without running them.
    _doomed.clear();
}

}  // namespace Engine

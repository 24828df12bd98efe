#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// An open scene: the owner of its root objects.
class Scene final : public Object {
public:
    const std::string& Name() const { return _name; }
    /// -1 unless it came from the built-in store.
    int BuildIndex() const { return _buildIndex; }
    /// A snapshot.
    std::vector<Ref<SceneObject>> Roots() const { return {_roots.begin(), _roots.end()}; }

private:
    friend class SceneObject;
    friend class Scenes;

    std::string _name;
    int _buildIndex = -1;
    std::vector<Owned<SceneObject>> _roots;
};

/// The open scenes, and the frame steps of their components. Loading is in engine/assets/SceneLoading.h.
class Scenes {
public:
    static Scenes& Get();

    /// The newest is last.
    std::vector<Ref<Scene>> Open() const { return {_open.begin(), _open.end()}; }
    /// The oldest of that name.
    Ref<Scene> Find(std::string_view name) const;

    /// Where new objects without a parent go. With no scene open, they are kept across loads.
    Ref<Scene> Active();
    void SetActive(const Ref<Scene>& scene);

    /// Opens a scene of dormant trees: creates all their components in hierarchy order, then raises `sceneLoaded`.
    Ref<Scene> Add(std::string name, std::vector<Owned<SceneObject>> roots = {},
                   LoadSceneMode mode = LoadSceneMode::Additive, int buildIndex = -1);
    /// Destroys its objects at once. Throws when it is not open.
    void Unload(const Ref<Scene>& scene);
    /// The same at the end of the frame.
    static Task<> UnloadAsync(Ref<Scene> scene);

    /// Makes the object a root of that scene.
    void MoveToScene(const Ref<SceneObject>& object, const Ref<Scene>& scene);
    /// Moves the object's root to where no load or unload touches it.
    void KeepAcrossLoads(const Ref<SceneObject>& object);

    /// The roots of every open scene, then those kept across loads.
    std::vector<Ref<SceneObject>> AllRoots() const;
    /// Among active objects.
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) const;
    /// The first object of that name; "A/B" is a B somewhere below an A.
    Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly) const;

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : AllRoots()) {
            if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }
    template <class T>
    Ref<T> FindComponent(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    Signal<Ref<Scene>> sceneLoaded;

    // The runtime's steps.
    void RunPendingStarts();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void RunDeferredDestruction();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    Scene& Kept();
    static void DestroyRoots(Scene& scene);

    std::vector<Owned<Scene>> _open;
    Owned<Scene> _kept;
    Ref<Scene> _active;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _frameList;
    std::vector<Callback<>> _doomed;
};

}  // namespace Engine

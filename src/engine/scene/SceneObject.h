#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Scene;
template <class T>
class Type;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the hierarchy: a name, a placement, components and children. A tree that is in no scene is dormant (a
/// template): it runs no hooks and is never drawn, but can be read, written and instantiated.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// A copy of this tree with the same local placement, under `parent` or at the root of the active scene. References
    /// inside the tree follow the copy.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;
    /// The same at a world placement, which its hooks already see.
    Ref<SceneObject> Instantiate(Vector3 position, Quaternion rotation, const Ref<SceneObject>& parent = nullptr) const;

    /// With its descendants, at the end of the frame.
    void Destroy();
    void DestroyNow();

    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Its own flag and those of all ancestors are set, and it is in a scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root() const;
    /// Empty for a template.
    Ref<Scene> GetScene() const;
    /// Appends it to the children of `parent`, or with none to the roots of its scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    /// Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot.
    std::vector<Ref<SceneObject>> Children() const;
    /// For walks that run no hooks and change nothing.
    const std::vector<Owned<SceneObject>>& ChildrenInPlace() const { return _children; }
    /// By names from its children down, joined with "/".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first of that name below it, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);

    // Placement

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the local scales, which ignores skew.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const {
        if (_isWorldStale) UpdateWorld();
        return _localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return Engine::TransformPoint(Inverse(LocalToWorld()), world);
    }

    // Components. `T` is a class, a base or an interface.

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        const Owned<T> component = MakeOwned<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    /// Adds a component that was set up beforehand.
    void Attach(Owned<Component> component);
    const std::vector<Owned<Component>>& ComponentsInPlace() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Every<T>(Scope::Self);
    }
    /// On itself, then on its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Ancestors);
    }
    /// On itself, then depth first on descendants whose own flags are set all the way down.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(search == Search::ActiveOnly ? Scope::ActiveDescendants : Scope::Descendants);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Every<T>(search == Search::ActiveOnly ? Scope::ActiveDescendants : Scope::Descendants);
    }

private:
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;

    enum class Scope { Self, Ancestors, ActiveDescendants, Descendants };

    template <class T>
    Ref<T> First(Scope scope) const {
        return Ref<T>(Collect(WantedType::Of<T>(), scope, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> Every(Scope scope) const {
        std::vector<Detail::Link> links;
        Collect(WantedType::Of<T>(), scope, &links);
        return {links.begin(), links.end()};
    }
    /// Fills `all`, or without it returns the first match.
    Detail::Link Collect(WantedType wanted, Scope scope, std::vector<Detail::Link>* all) const;

    /// Its parent's children or its scene's roots; null for a template's root.
    std::vector<Owned<SceneObject>>* Siblings() const;
    void Unlink();
    /// Puts a tree that is nowhere under `parent`, or else at the root of `scene`. Runs no hooks.
    void Link(SceneObject* parent, Scene* scene);
    /// Brings the inherited flags of the tree up to date, and lists the components whose hooks may be due.
    void UpdateActivity(std::vector<Owned<Component>>& affected);
    void RefreshActivity();
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void MarkDying(std::vector<Owned<Component>>& components);
    void MarkTreeDestroyed();
    void MarkWorldStale();
    void UpdateWorld() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  ///< only of a root
    std::vector<Owned<SceneObject>> _children;
    std::vector<Owned<Component>> _components;
    std::vector<Owned<Object>> _assetsInPlace;  ///< written inside its components, and shared with their copies

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld;
    mutable bool _isWorldStale = true;
};

}  // namespace Engine

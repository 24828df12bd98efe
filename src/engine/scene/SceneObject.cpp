/*
 * Keeps the tree of objects: who owns whom, who is active, and when hooks hear of a change.
 * Parents and scenes own objects through their lists, while `_parent` and `_scene` are plain
 * pointers back, which `Link` and `Unlink` keep in step with those lists. Changes follow one
 * pattern: the tree is altered first, the affected components are gathered into a list of owners,
 * and then the hooks run, since a hook may alter the tree again. Methods that run hooks pin the
 * object so that it outlives them.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("parent", &SceneObject::Parent)
        .Property("childCount", &SceneObject::ChildCount)
        .Property("position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::Rotation, &SceneObject::SetRotation)
        .Property("localRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("eulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles)
        .Property("localEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
    // A pinned child or component may outlive a template that is dropped whole.
    MarkTreeDestroyed();
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const Owned<SceneObject> object = MakeOwned<SceneObject>();
    object->_name = std::move(name);
    object->Link(parent.Get(), Scenes::Get().Active().Get());
    // Has to follow `Link`, because activity is worked out from the parent or scene.
    object->RefreshActivity();
    return object;
}

Ref<SceneObject> SceneObject::Instantiate(const Ref<SceneObject>& parent) const {
    const Owned<SceneObject> copy = TreeBuilder::Copy(*this);
    copy->Link(parent.Get(), Scenes::Get().Active().Get());
    copy->RefreshActivity();
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(Vector3 position, Quaternion rotation, const Ref<SceneObject>& parent) const {
    const Owned<SceneObject> copy = TreeBuilder::Copy(*this);
    copy->Link(parent.Get(), Scenes::Get().Active().Get());
    // Needs the parent from `Link` to turn world into local values, and comes before
    // `RefreshActivity` so that the first hooks find the object in place.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->RefreshActivity();
    return copy;
}

void SceneObject::Destroy() {
    Scenes::Get()._doomed.emplace_back(this, &SceneObject::DestroyNow);
}

void SceneObject::DestroyNow() {
    if (_isDying) return;
    const Owned<SceneObject> pin(this);
    std::vector<Owned<Component>> components;
    do {  // a hook may move a living object into the tree, which then ends with it
        components.clear();
        // The whole tree is marked before the first hook runs, so no hook sees a half-living tree.
        MarkDying(components);
        std::erase_if(components, [](const Owned<Component>& component) { return !component->_isCreated; });
        // `OnDisabled` goes to the whole list before the first `OnDestroyed`. The latter clears
        // `_isCreated`, so the next pass comes out empty unless a hook brought in another created
        // component.
        for (const Owned<Component>& component : components) component->Refresh();
        for (const Owned<Component>& component : components) component->RunDestructionHooks();
    } while (!components.empty());
    // Held here because `Unlink` clears `_parent`, and the parent is told last, when the child is
    // gone from its list.
    const Owned<SceneObject> parent(_parent);
    Unlink();
    // Waits until the hooks are done, as they may still use references to the tree.
    MarkTreeDestroyed();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::MarkDying(std::vector<Owned<Component>>& components) {
    _isDying = true;
    _isActiveInHierarchy = false;
    for (const Owned<Component>& component : _components) {
        component->_isDying = true;
        components.push_back(component);
    }
    for (const Owned<SceneObject>& child : _children) child->MarkDying(components);
}

void SceneObject::MarkTreeDestroyed() {
    _isDying = true;
    MarkDestroyed();
    for (const Owned<Component>& component : std::exchange(_components, {})) component->MarkDestroyed();
    for (const Owned<SceneObject>& child : std::exchange(_children, {})) {
        // A child that is pinned elsewhere lives on, and must not point to a parent that may be
        // freed.
        child->_parent = nullptr;
        child->MarkTreeDestroyed();
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) RefreshActivity();
}

void SceneObject::UpdateActivity(std::vector<Owned<Component>>& affected) {
    // Reads the parent's inherited flag, so parents must be updated before their children. A root
    // counts as active only in a scene, which keeps templates dormant.
    const bool active = _isActiveSelf && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
    // An unchanged flag means nothing changes below either. If a parent is activated but this
    // object's own flag is off, it stays false and its subtree is left out.
    if (std::exchange(_isActiveInHierarchy, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Owned<SceneObject>& child : _children) child->UpdateActivity(affected);
}

void SceneObject::RefreshActivity() {
    const Owned<SceneObject> pin(this);
    std::vector<Owned<Component>> affected;
    UpdateActivity(affected);
    // `affected` owns the components, so one that an earlier hook removes is still valid here, and
    // its `Refresh` goes by the state of that moment.
    for (const Owned<Component>& component : affected) component->Refresh();
    // Told even if no flag changed; `SetParent` relies on this to inform the new parent.
    if (_parent) _parent->NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Root() const {
    auto* root = const_cast<SceneObject*>(this);
    while (root->_parent) root = root->_parent;
    return root;
}

Ref<Scene> SceneObject::GetScene() const {
    // Only the root stores a scene, so the question climbs to it.
    return _parent ? _parent->GetScene() : Ref<Scene>(_scene);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Owned<SceneObject>>* SceneObject::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void SceneObject::Unlink() {
    // Must be fetched before the pointers are cleared, since they decide which list it is.
    std::vector<Owned<SceneObject>>* siblings = Siblings();
    _parent = nullptr;
    _scene = nullptr;
    // May drop the last owner, so a caller that goes on using the object must hold a pin.
    if (siblings) std::erase(*siblings, Owned<SceneObject>(this));
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    _parent = parent;
    // Below a parent the scene is left null, so that moving a root moves its whole tree without
    // touching the descendants.
    _scene = parent ? nullptr : scene;
    if (auto* siblings = Siblings()) siblings->emplace_back(this);
    MarkWorldStale();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (_isDying || parent.Get() == _parent) return;
    // Refuses the object itself and its descendants, as a cycle would make the walks up to the
    // root endless.
    if (parent && parent->IsInside(*this)) throw std::logic_error("Cannot put " + _name + " inside itself");
    // Read while still linked: without a new parent the object becomes a root of the scene it was
    // in.
    const Ref<Scene> scene = GetScene();
    if (!scene && !_parent) throw std::logic_error("The template " + _name + " cannot be given a parent");

    const Owned<SceneObject> pin(this);
    const Owned<SceneObject> oldParent(_parent);
    // World values come from the old ancestors, so they are taken before `Unlink`.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Unlink();
    Link(parent.Get(), scene.Get());
    if (keep == Keep::WorldPlacement) {
        const Vector3 inherited = parent ? parent->WorldScale() : Vector3(1);
        // World scale 6 under an inherited 2 gives local 3; an inherited 0 gives 0 instead of a
        // division by zero. The direct write is enough because `Link` has just marked the matrix
        // stale.
        for (int i = 0; i < 3; ++i) _localScale[i] = inherited[i] != 0 ? scale[i] / inherited[i] : 0;
        SetPosition(position);
        SetRotation(rotation);
    }
    NotifyParentChanged();
    RefreshActivity();
    if (oldParent) oldParent->NotifyChildrenChanged();
}

void SceneObject::NotifyParentChanged() {
    // Works on a snapshot of references, as hooks may change the tree; one whose component was
    // destroyed meanwhile reads as empty and is skipped.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component && component->_isCreated) component->Call(&Component::OnParentChanged);
    }
}

void SceneObject::NotifyChildrenChanged() {
    const Owned<SceneObject> pin(this);
    // Goes by index and checks the size each time, because a hook may add or remove components and
    // so invalidate iterators.
    for (std::size_t i = 0; i < _components.size() && !_isDying; ++i) {
        if (_components[i]->_isCreated) _components[i]->Call(&Component::OnChildrenChanged);
    }
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(_name + " has no child " + std::to_string(index));
    return _children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {_children.begin(), _children.end()};
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Owned<SceneObject>& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // The first child with the name decides. For "a/b" with two children "a", the second is
        // not tried if the first has no "b".
        return slash == std::string_view::npos ? Ref(child) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const Owned<SceneObject>& child : _children) {
        if (child->_name == name) return child;
        // A child's whole subtree is searched before its next sibling.
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this, &Owned<SceneObject>::Get) - siblings->begin())
                    : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int from = SiblingIndex();
    // Refers to the list after removal: in A, B, C, D, moving A to 2 leaves B, C, D and then gives
    // B, C, A, D. The list holds at least this object, so the upper bound is never negative.
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    const Owned<SceneObject> pin(this);
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, pin);
    if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::Attach(Owned<Component> component) {
    if (_isDying) throw MissingObjectError("Cannot add a component to " + _name + ", which is destroyed");
    component->_sceneObject = this;
    // Comes before `Refresh`, so `OnCreated` can already find the component on its object. On an
    // inactive object that hook waits for activation.
    _components.push_back(component);
    component->Refresh();
}

Detail::Link SceneObject::Collect(WantedType wanted, Scope scope, std::vector<Detail::Link>* all) const {
    for (const Owned<Component>& component : _components) {
        void* target = wanted.cast(component.Get());
        if (!target) continue;
        // The link pairs the pointer cast to the wanted type with the life of the component.
        if (!all) return {target, component.Life()};
        all->emplace_back(target, component.Life());
    }
    if (scope == Scope::Self) return {};
    if (scope == Scope::Ancestors) return _parent ? _parent->Collect(wanted, scope, all) : Detail::Link();
    for (const Owned<SceneObject>& child : _children) {
        // Tests the own flag, not the inherited one, so the search also works inside a dormant
        // template. The starting object is searched whatever its flag.
        if (scope == Scope::ActiveDescendants && !child->_isActiveSelf) continue;
        // When `all` is filled the calls return an empty link, so the walk goes on through every
        // child.
        if (Detail::Link found = child->Collect(wanted, scope, all); found.Target()) return found;
    }
    return {};
}

}  // namespace Engine

/*
 * Builds trees of scene objects in two passes, so that fields can refer to any object or component
 * in the tree, even one that comes later. Copying first duplicates the shape and records which
 * twin stands for which source, then copies component fields with that map. Packed content takes
 * the same path in separate calls: Create makes the objects and components, and ReadFields fills
 * them from the remembered data. Between those calls the builder holds plain pointers, so both the
 * trees and the packed data must stay alive.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

Owned<SceneObject> TreeBuilder::CopyShape(const SceneObject& source, CopyMap& copies,
                                          std::vector<std::pair<Component*, Component*>>& pairs) {
    Owned<SceneObject> copy = MakeOwned<SceneObject>();
    copies.Add(source, *copy);
    copy->_name = source._name;
    copy->_tag = source._tag;
    copy->_layer = source._layer;
    copy->_isActiveSelf = source._isActiveSelf;
    copy->_localPosition = source._localPosition;
    copy->_localRotation = source._localRotation;
    copy->_localScale = source._localScale;
    copy->_assetsInPlace = source._assetsInPlace;
    for (const Owned<Component>& component : source._components) {
        const TypeInfo& type = TypeRegistry::Get().Of(*component);
        // A type with no factory stops the whole copy, not just this component.
        if (!type.create) throw std::logic_error(type.name + " cannot be copied");
        const Owned<Component> twin = type.create().As<Component>();
        twin->_enabled = component->_enabled;
        copy->Attach(twin);
        copies.Add(*component, *twin);
        pairs.emplace_back(component.Get(), twin.Get());
    }
    for (const Owned<SceneObject>& child : source._children)
        CopyShape(*child, copies, pairs)->Link(copy.Get(), nullptr);
    return copy;
}

Owned<SceneObject> TreeBuilder::Copy(const SceneObject& source) {
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> pairs;
    Owned<SceneObject> copy = CopyShape(source, copies, pairs);
    // Fields wait until the recursion has ended, because a component near the root may refer to
    // one far below it, whose twin must already be in the map.
    for (const auto [from, to] : pairs) {
        TypeRegistry::Get().Of(*from).Copy(TypeInfo::AddressOf(*to), TypeInfo::AddressOf(*from), copies);
    }
    return copy;
}

Owned<SceneObject> TreeBuilder::Create(const Data& packed) {
    Owned<SceneObject> object = MakeOwned<SceneObject>();
    // Registered before its children, which gives links their numbering: a root is 0, its first
    // child 1, that child's child 2, the root's second child 3. Further trees made by the same
    // builder continue the count.
    _objects.push_back(object.Get());
    for (std::size_t i = 0; i < packed.Keys().size(); ++i) {
        const std::string& key = packed.Keys()[i];
        const Data& value = packed.Children()[i];
        if (IsComponentKey(key)) {
            const std::string type = key.substr(0, key.find('#'));  // "Type#2" is a second component of that type
            const auto component = TypeRegistry::Get().Create(type, WantedType::Of<Component>(), value).As<Component>();
            if (const Data* enabled = value.Find("enabled")) component->_enabled = enabled->AsBool();
            object->Attach(component);
            _components.push_back({component.Get(), &value});
        } else if (key == "name") {
            object->_name = value.AsText();
        } else if (key == "tag") {
            object->_tag = value.AsText();
        } else if (key == "layer") {
            object->_layer = ReadLayer(value);
        } else if (key == "active") {
            object->_isActiveSelf = value.AsBool();
        } else if (key == "position") {
            Detail::ReadPlain(object->_localPosition, value);
        } else if (key == "rotation") {
            Detail::ReadPlain(object->_localRotation, value);
        } else if (key == "scale") {
            Detail::ReadPlain(object->_localScale, value);
        } else if (key != "children") {
            value.Fail("an object has no '" + key + "'");
        }
    }
    // Read after the loop, so a parent's components are listed before its children's wherever the
    // key stands.
    if (const Data* children = packed.Find("children")) {
        for (const Data& child : children->Items()) Create(child)->Link(object.Get(), nullptr);
    }
    return object;
}

void TreeBuilder::ReadFields(ContentReader& reader) {
    for (const auto [component, fields] : _components) {
        // Lets Keep know which object should own an asset met while these fields are read; Keep
        // must not be called before this is set.
        _reading = component->GetSceneObject().Get();
        TypeRegistry::Get().Of(*component).Read(TypeInfo::AddressOf(*component), *fields, reader, {"enabled"});
    }
}

std::pair<SceneObject*, std::string> TreeBuilder::Linked(const Data& link) const {
    const std::vector<std::string> pieces = Split(link.Scalar(), ':');
    // "3:Body" gives object 3 and "Body", and "3" gives an empty second part. Text that is no
    // number becomes -1 and fails like an index past the end.
    const int index = ParseInt(pieces.front()).value_or(-1);
    if (index < 0 || index >= std::ssize(_objects)) link.Fail("'^" + link.Scalar() + "' names no object");
    return {_objects[index], pieces.size() > 1 ? pieces[1] : ""};
}

void TreeBuilder::Keep(Owned<Object> asset) {
    _reading->_assetsInPlace.push_back(std::move(asset));
}

}  // namespace Engine

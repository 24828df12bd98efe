#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes dormant trees of scene objects: from packed content, or as a copy.
///
/// A packed object is a map of `name`, `tag`, `layer`, `active`, `position`, `rotation`, `scale` and `children`; every
/// key that starts with a capital is a component. A link is an object's index in depth-first order.
class TreeBuilder {
public:
    static bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

    static Owned<SceneObject> Copy(const SceneObject& source);

    /// The first step: objects and components with default fields, so that links have something to point at.
    Owned<SceneObject> Create(const Data& packed);
    /// The second step, for all trees created. The packed data must still exist.
    void ReadFields(ContentReader& reader);

    /// The object that a link names, and what follows its ":".
    std::pair<SceneObject*, std::string> Linked(const Data& link) const;
    /// Gives an asset written in place to the object whose fields are being read.
    void Keep(Owned<Object> asset);

    struct Entry {
        Component* component;
        const Data* fields;
    };
    const std::vector<Entry>& Components() const { return _components; }

private:
    static Owned<SceneObject> CopyShape(const SceneObject& source, CopyMap& copies,
                                        std::vector<std::pair<Component*, Component*>>& pairs);

    std::vector<SceneObject*> _objects;
    std::vector<Entry> _components;
    SceneObject* _reading = nullptr;
};

}  // namespace Engine

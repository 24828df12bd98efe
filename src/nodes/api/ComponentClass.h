#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ValueCodec.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// The class of component that a generic node is used with. Content writes its name.
class ComponentClass {
public:
    static void Describe(Type<ComponentClass>& type) { type.Field("name", &ComponentClass::_type).Shorthand("name"); }

    const std::string& Name() const { return Info().name; }

    /// The first on the object or its active descendants.
    Ref<Component> FindIn(const SceneObject& object) const {
        for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
            if (Info().filter(component.Get())) return component;
        }
        return nullptr;
    }

private:
    const TypeInfo& Info() const {
        if (!_type || !_type->filter) throw std::runtime_error("The node's 'type' names no class of component");
        return *_type;
    }

    const TypeInfo* _type = nullptr;
};

}  // namespace VEK::Pelora

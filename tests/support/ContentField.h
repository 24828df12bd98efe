#pragma once

#include <stdexcept>

#include "engine/core/TypeRegistry.h"

namespace Testing {

/// A field that content sets, for a test that needs a value which the sample does not use.
template <class T>
T& ContentField(Engine::Object& object, const std::string& name) {
    const Engine::FieldInfo* field = Engine::TypeRegistry::Get().Of(object).FindField(name);
    if (!field || *field->ops->type != typeid(T)) throw std::invalid_argument("No field of that type is named " + name);
    return *reinterpret_cast<T*>(static_cast<std::byte*>(Engine::TypeInfo::AddressOf(object)) + field->offset);
}

}  // namespace Testing

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "engine/core/Value.h"

namespace Engine {

/// Reads and copies values of one C++ type.
struct FieldOps {
    const std::type_info* type;
    void (*read)(void* value, const Data& data, ContentReader& reader);
    void (*copy)(void* to, const void* from, CopyMap& copies);
    std::size_t size;
};

struct FieldInfo {
    std::string name;
    std::ptrdiff_t offset;
    const FieldOps* ops;
    /// Of a flag that is set when the field is written; -1 without one.
    std::ptrdiff_t flagOffset = -1;
    /// For a field of GUIDs: the class as which code loads the assets that they name. No type for any other field.
    WantedType guidsOf{nullptr, nullptr};
};

/// The accessors take the address of the whole value, as `TypeInfo::AddressOf` gives it.
struct PropertyInfo {
    std::string name;
    ValueType type;
    std::function<Value(void*)> get;
    std::function<void(void*, const Value&)> set;  ///< empty when read-only
};

struct OperationInfo {
    std::string name;
    std::size_t parameterCount;
    /// Missing arguments are empty values.
    std::function<Value(void*, std::span<const Value>)> call;
};

/// What `Describe` said about a class or record, including what it said about its bases.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type) : type(&type), name(SimpleTypeName(type)) {}

    static void* AddressOf(Object& object) { return dynamic_cast<void*>(&object); }

    const FieldInfo* FindField(std::string_view fieldName) const;
    const PropertyInfo* FindProperty(std::string_view propertyName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    std::vector<std::string> FieldNames() const;
    std::vector<std::string> PropertyNames() const;
    std::vector<std::string> OperationNames() const;

    /// Whether it is that type, or names it among its bases and interfaces.
    bool IsA(const std::type_info& other) const;
    bool IsA(std::string_view otherName) const;

    /// Fills the fields that `data` has. A key that is no field and not among `reservedKeys` is an error.
    void Read(void* value, const Data& data, ContentReader& reader,
              const std::vector<std::string_view>& reservedKeys = {}) const;
    void Copy(void* to, const void* from, CopyMap& copies) const;

    /// Takes over what a base described; the base lies `offset` bytes into this type.
    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);

    const std::type_info* type;
    std::string name;
    std::vector<const std::type_info*> bases;
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<OperationInfo> operations;
    std::string shorthandField;
    std::vector<std::function<void(void*)>> afterRead;
    std::vector<std::function<void(void*, ContentCheck&)>> checks;
    std::vector<std::function<void(void*, ContentCheck&)>> acrossChecks;
    /// Whether a field is one of GUIDs, which the packer checks against what they name.
    bool hasGuidFields = false;
    /// Null for records and for what cannot be default-constructed.
    Owned<Object> (*create)() = nullptr;
    /// The object itself when it is of this class, else null. Null for records.
    void* (*filter)(Object*) = nullptr;
};

}  // namespace Engine

#pragma once

#include "engine/core/Codec.h"

namespace Engine {

using SharedList = std::shared_ptr<ValueList>;
using SharedDictionary = std::shared_ptr<ValueDictionary>;

/// A value whose type content gives: by its shape (`3`, `0.5`, `true`, `text`, `"#58A845"`, `[0, 1, 0]`, `^Name`, any
/// other list), or by name (`{Float: 3}`, `{Sprite: art/icons/coin}`, `{Label: ^Title}`, `{Dictionary: {a: 1}}`).
template <>
struct Codec<Value> {
    static void Read(Value& value, const Data& data, ContentReader& reader);
    static void Copy(Value& to, const Value& from, CopyMap& copies);
};

template <>
struct Codec<SharedList> {
    static void Read(SharedList& list, const Data& data, ContentReader& reader);
    static void Copy(SharedList& to, const SharedList& from, CopyMap& copies);
};

/// Its keys are texts.
template <>
struct Codec<SharedDictionary> {
    static void Read(SharedDictionary& dictionary, const Data& data, ContentReader& reader);
    static void Copy(SharedDictionary& to, const SharedDictionary& from, CopyMap& copies);
};

/// The name of a registered class.
template <>
struct Codec<const TypeInfo*> : AssignedCodec<const TypeInfo*> {
    static void Read(const TypeInfo*& type, const Data& data, ContentReader& reader);
};

/// The type of `value`, which was read from `data`.
ValueType WrittenType(const Value& value, const Data& data);

/// Whether a value of one type can be passed as the other. An object of a scene stands for its components, and a
/// component for its object and siblings.
bool IsAssignable(ValueType from, ValueType to);
std::string ToString(ValueType type);

/// Lets what content wrote by shape stand for a value like `model`: a name for an enumerator, one number for a
/// vector, three for a rotation, a list of numbers for a colour.
Value ConvertLike(const Value& value, const Value& model);

}  // namespace Engine

/*
 * Reads values whose type comes from their shape or a written name, copies them, and tells which
 * types can stand for others. `Codec<Value>::Read` chooses a reader by the kind of data; the list
 * and dictionary codecs call it again for their items, so collections can nest. `WrittenType` and
 * `IsAssignable` work on types alone, where an empty kind means unknown and fits everything.
 * `ConvertLike` changes an actual value to suit a model.
 */
#include "engine/graphs/ValueCodec.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

using Kind = Value::Kind;

template <class T>
Value ReadAs(const Data& data, ContentReader& reader) {
    T value{};
    // Null gives a default value, but collections are read even then, because their codecs create
    // the collection. Skipping them would leave a null pointer instead of a list or dictionary.
    if (!data.IsNull() || std::is_same_v<T, SharedList> || std::is_same_v<T, SharedDictionary>)
        Codec<T>::Read(value, data, reader);
    return value;
}

Value ReadReference(const Data& data, WantedType wanted, ContentReader& reader) {
    // Null content still gives a value of the reference kind, only without an object.
    return Value::OfReference(data.IsNull() ? Ref<Object>() : Ref<Object>(reader.Resolve(data, wanted)));
}

Value ReadNamed(const Data& data, ContentReader& reader) {
    static const std::map<std::string, Value (*)(const Data&, ContentReader&)> plainTypes{
        {"Bool", ReadAs<bool>},           {"Int", ReadAs<int>},          {"Long", ReadAs<std::int64_t>},
        {"Float", ReadAs<float>},         {"Text", ReadAs<std::string>}, {"Vector2", ReadAs<Vector2>},
        {"Vector3", ReadAs<Vector3>},     {"Vector4", ReadAs<Vector4>},  {"Quaternion", ReadAs<Quaternion>},
        {"Color", ReadAs<Color>},         {"Rect", ReadAs<Rect>},        {"Bounds", ReadAs<Bounds>},
        {"LayerMask", ReadAs<LayerMask>}, {"List", ReadAs<SharedList>},  {"Dictionary", ReadAs<SharedDictionary>}};
    const auto [name, content] = SplitTyped(data);
    // The built-in names come first, so a registered class of the same name is not reached.
    // `{Float: 3}` ends here as a float, where a bare `3` would become an Int.
    if (const auto plain = plainTypes.find(name); plain != plainTypes.end()) return plain->second(*content, reader);
    const TypeInfo& type = name == "SceneObject" ? TypeOf<SceneObject>() : TypeRegistry::Get().Named(name, data);
    if (!type.filter) data.Fail(name + " is a record, which only a node's own parameter can hold");
    return ReadReference(*content, {type.type, type.filter}, reader);
}

bool IsNumeral(const Data& data) {
    // Only plain scalars count, so a quoted number in a list keeps that list from becoming a
    // vector.
    return data.GetKind() == Data::Kind::Plain && ParseDouble(data.Scalar());
}

Value ReadScalar(const Data& data) {
    const std::string& text = data.AsText();
    // Quoted text skips these attempts: `3` is a number, but `"3"` stays text.
    if (data.GetKind() == Data::Kind::Plain) {
        if (text == "true" || text == "false") return data.AsBool();
        // Tries the narrower type first: `3` becomes an Int, a whole number that `ParseInt`
        // refuses gets a second chance as a Long, and `0.5` gets as far as `ParseDouble`.
        if (const auto number = ParseInt(text)) return *number;
        if (const auto number = ParseInt64(text)) return *number;
        if (const auto number = ParseDouble(text)) return *number;
    }
    // Applies to quoted text as well, so `"#58A845"` becomes a colour.
    if (const auto color = Color::Parse(text)) return *color;
    return text;
}

Value ReadSequence(const Data& data, ContentReader& reader) {
    // Two to four numbers make a vector: `[0, 1, 0]` is a Vector3. An item that is no numeral
    // turns the count into 0 and gives a list, as do an empty sequence and five numbers. `{List:
    // [0, 1, 0]}` keeps three numbers as a list.
    switch (std::ranges::all_of(data.Items(), IsNumeral) ? data.Items().size() : 0) {
        case 2: return ReadAs<Vector2>(data, reader);
        case 3: return ReadAs<Vector3>(data, reader);
        case 4: return ReadAs<Vector4>(data, reader);
        default: return ReadAs<SharedList>(data, reader);
    }
}

bool IsNumber(Kind kind) {
    return kind == Kind::Int || kind == Kind::Long || kind == Kind::Float;
}
bool IsVector(Kind kind) {
    return kind == Kind::Vector2 || kind == Kind::Vector3 || kind == Kind::Vector4;
}

/// A fresh object of the class, to ask what else it is. Empty for an abstract class or an interface.
Owned<Object> SampleOf(const std::type_info* type) {
    if (type && *type == typeid(SceneObject)) return MakeOwned<SceneObject>();
    const TypeInfo* info = type ? TypeRegistry::Get().Find(*type) : nullptr;
    return info && info->create ? info->create() : nullptr;
}

bool MayReferToTheSame(const std::type_info* first, const std::type_info* second) {
    const Owned<Object> a = SampleOf(first);
    const Owned<Object> b = SampleOf(second);
    // A type that cannot be sampled gets the benefit of the doubt, since nothing certain can be
    // said against it.
    if (!a || !b) return true;
    const auto isInScene = [](const Owned<Object>& object) {
        return object.As<SceneObject>() || object.As<Component>();
    };
    // Two scene types pass whatever their classes, because `FindRelated` can get from one to the
    // other through the shared object. A scene type and any other type do not match.
    if (isInScene(a) || isInScene(b)) return isInScene(a) && isInScene(b);
    // Asks in both directions: a variable of a base class may hold the derived object that is
    // wanted, and a derived one always suits its base.
    return TypeRegistry::Get().Of(*a).filter(b.Get()) || TypeRegistry::Get().Of(*b).filter(a.Get());
}

}  // namespace

void Codec<Value>::Read(Value& value, const Data& data, ContentReader& reader) {
    switch (data.GetKind()) {
        case Data::Kind::Null: value = {}; break;
        case Data::Kind::Link: value = ReadReference(data, WantedType::Of<Object>(), reader); break;
        case Data::Kind::List: value = ReadSequence(data, reader); break;
        case Data::Kind::Map: value = ReadNamed(data, reader); break;
        default: value = ReadScalar(data);
    }
}

void Codec<Value>::Copy(Value& to, const Value& from, CopyMap& copies) {
    const auto copyAs = [&]<class T>(const T& source) {
        T copy;
        Codec<T>::Copy(copy, source, copies);
        return copy;
    };
    // Enough for plain values. A list or dictionary would still be shared with the source at this
    // point, so the next lines replace it with a copy of its own. Two values that shared one list
    // have separate lists afterwards.
    to = from;
    if (from.GetKind() == Kind::List) to = copyAs(from.As<SharedList>());
    if (from.GetKind() == Kind::Dictionary) to = copyAs(from.As<SharedDictionary>());
    if (from.GetKind() == Kind::Reference && !from.Reference().Untyped().IsLate()) {
        // Replaces the reference only when copying led to another object; otherwise the assigned
        // one stays.
        if (const auto copy = copyAs(from.Reference()); copy != from.Reference()) to = copy;
    }
}

void Codec<SharedList>::Read(SharedList& list, const Data& data, ContentReader& reader) {
    list = std::make_shared<ValueList>();
    // Each item is read in place. Nested collections fill their own storage, so the new element's
    // address stays valid during the read.
    for (const Data& item : data.Items()) Codec<Value>::Read(list->emplace_back(), item, reader);
}

void Codec<SharedList>::Copy(SharedList& to, const SharedList& from, CopyMap& copies) {
    // A null list stays null and an empty one becomes a new empty list, so the copy keeps the
    // difference.
    to = from ? std::make_shared<ValueList>() : nullptr;
    if (from) Codec<ValueList>::Copy(*to, *from, copies);
}

void Codec<SharedDictionary>::Read(SharedDictionary& dictionary, const Data& data, ContentReader& reader) {
    dictionary = std::make_shared<ValueDictionary>();
    // Entries are appended in the order of the keys in the content.
    for (const std::string& key : data.Keys())
        Codec<Value>::Read(dictionary->emplace_back(key, Value()).second, data[key], reader);
}

void Codec<SharedDictionary>::Copy(SharedDictionary& to, const SharedDictionary& from, CopyMap& copies) {
    to = from ? std::make_shared<ValueDictionary>() : nullptr;
    if (!from) return;
    for (const auto& [key, value] : *from) Codec<Value>::Copy(to->emplace_back(key, Value()).second, value, copies);
}

void Codec<const TypeInfo*>::Read(const TypeInfo*& type, const Data& data, ContentReader&) {
    type = &TypeRegistry::Get().Named(data.AsText(), data);
}

ValueType WrittenType(const Value& value, const Data& data) {
    if (value.GetKind() != Kind::Reference) return {value.GetKind()};
    const TypeInfo* named = data.IsMap() ? TypeRegistry::Get().Find(data.Keys().front()) : nullptr;
    // For a component link the class is not known from the text, so the type is left null, which
    // `IsAssignable` accepts for any reference.
    if (named) return {Kind::Reference, named->type};
    // "^Name:Type" links a component.
    return {Kind::Reference, data.Scalar().find(':') == std::string::npos ? &typeid(SceneObject) : nullptr};
}

// Judges types as they are, without the conversions of `ConvertLike`: a number is refused for a
// vector here, although `ConvertLike` would turn it into one.
bool IsAssignable(ValueType from, ValueType to) {
    if (from.kind == Kind::Empty || to.kind == Kind::Empty) return true;
    if (IsNumber(from.kind)) return IsNumber(to.kind) || to.kind == Kind::Enum;
    if (IsVector(from.kind)) return IsVector(to.kind);
    if (from.kind == Kind::Enum && IsNumber(to.kind)) return true;
    if (from.kind != to.kind) return false;
    if (from.kind == Kind::Reference) return MayReferToTheSame(from.type, to.type);
    // Enums and records must also be of the same type when both types are known; for the remaining
    // kinds an equal kind is enough.
    return (from.kind != Kind::Enum && from.kind != Kind::Record) || !from.type || !to.type || *from.type == *to.type;
}

std::string ToString(ValueType type) {
    const bool isNamed = type.kind == Kind::Reference || type.kind == Kind::Record || type.kind == Kind::Enum;
    return isNamed && type.type ? SimpleTypeName(*type.type) : EnumName(type.kind);
}

// The model only supplies the kind, and for an enum its names. A pair without a rule comes back
// unchanged, so a caller cannot count on the result having the model's kind.
Value ConvertLike(const Value& value, const Value& model) {
    if (const EnumInfo* names = model.Enumeration(); names && value.GetKind() == Kind::Text) {
        return Value::OfEnum(Detail::ReadEnum(*names, value.As<std::string>()), *names);
    }
    if (IsVector(model.GetKind()) && IsNumber(value.GetKind())) {
        // A Vector2 model gets a Vector3 too; only a Vector4 model gets four parts.
        return model.GetKind() == Kind::Vector4 ? Value(Vector4(value.Number())) : Value(Vector3(value.Number()));
    }
    // Three numbers for a rotation are read as Euler angles.
    if (model.GetKind() == Kind::Quaternion && value.GetKind() == Kind::Vector3) return FromEuler(value.As<Vector3>());
    if (model.GetKind() == Kind::Color && IsVector(value.GetKind())) {
        const auto parts = value.As<Vector4>();
        // `[1, 0, 0]` arrives as a Vector3 and gets 1 as its last part, while `[1, 0, 0, 0.5]`
        // keeps its 0.5.
        return Color{parts.x, parts.y, parts.z, value.GetKind() == Kind::Vector4 ? parts.w : 1};
    }
    return value;
}

}  // namespace Engine

#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/core/Origins.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// How a field of type `T` is read from content and copied with its object. The general case serves records that have a
/// `Describe`; specialise it for a type with a syntax of its own.
template <class T>
struct Codec {
    static constexpr bool kIsUsable = requires { &T::Describe; };

    static void Read(T& value, const Data& data, ContentReader& reader) {
        static_assert(kIsUsable, "A field's type needs a Describe function or a Codec.");
        TypeOf<T>().Read(&value, data, reader);
    }
    static void Copy(T& to, const T& from, CopyMap& copies) { TypeOf<T>().Copy(&to, &from, copies); }
};

/// Base of codecs for values that hold no references.
template <class T>
struct AssignedCodec {
    static void Copy(T& to, const T& from, CopyMap&) { to = from; }
};

namespace Detail {

void ReadPlain(bool& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(double& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Data& value, const Data& data);
void ReadPlain(Vector2& value, const Data& data);  // [x, y], or one number for all
void ReadPlain(Vector3& value, const Data& data);
void ReadPlain(Vector4& value, const Data& data);
void ReadPlain(Quaternion& value, const Data& data);  // Euler degrees, or [x, y, z, w]
void ReadPlain(Color& value, const Data& data);       // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
void ReadPlain(Rect& value, const Data& data);        // [x, y, width, height]
void ReadPlain(Bounds& value, const Data& data);      // {center, size}
void ReadPlain(LayerMask& value, const Data& data);   // a list of layers, or "all"

std::int64_t ReadEnum(const EnumInfo& info, const Data& data);
Owned<Object> ReadPolymorphic(const Data& data, WantedType wanted, ContentReader& reader);
Owned<Object> CopyPolymorphic(Object& source, CopyMap& copies);

template <class T>
inline constexpr FieldOps kFieldOps{
    &typeid(T),
    [](void* value, const Data& data, ContentReader& reader) { Codec<T>::Read(*static_cast<T*>(value), data, reader); },
    [](void* to, const void* from, CopyMap& copies) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    sizeof(T)};

}  // namespace Detail

/// A layer's number, or its name from the list in docs/content.md.
int ReadLayer(const Data& data);
/// -1 for an unknown name.
int LayerNamed(std::string_view name);

/// Splits `Name` or `{Name: value}`, the way content names a type and gives its fields.
std::pair<std::string, const Data*> SplitTyped(const Data& data);

template <class T>
    requires requires(T& value, const Data& data) { Detail::ReadPlain(value, data); }
struct Codec<T> : AssignedCodec<T> {
    static void Read(T& value, const Data& data, ContentReader&) { Detail::ReadPlain(value, data); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> : AssignedCodec<T> {
    static void Read(T& value, const Data& data, ContentReader&) {
        constexpr std::int64_t kMax =
            sizeof(T) < 8 ? static_cast<std::int64_t>(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(data.AsInteger(std::numeric_limits<T>::min(), kMax));
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : AssignedCodec<T> {
    static void Read(T& value, const Data& data, ContentReader&) {
        value = static_cast<T>(Detail::ReadEnum(EnumInfoOf<T>(), data));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, ContentReader& reader) {
        value.reset();
        if (!data.IsNull()) Codec<T>::Read(value.emplace(T()), data, reader);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyMap& copies) {
        to.reset();
        if (from) Codec<T>::Copy(to.emplace(T()), *from, copies);
    }
};

/// A list; for plain values also the bytes of `Data::Packed`.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Data& data, ContentReader& reader) {
        if constexpr (std::is_trivially_destructible_v<T> && !std::is_enum_v<T> && !requires { &T::Describe; }) {
            if (data.GetKind() == Data::Kind::Bytes) return void(items = data.Unpack<T>());
        }
        items = std::vector<T>(data.Items().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            Codec<T>::Read(items[i], data.Items()[i], reader);
            if constexpr (!std::is_same_v<T, bool>) OriginBook::Note(&items[i], typeid(T), data.Items()[i].origin);
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i) Codec<T>::Copy(to[i], from[i], copies);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& map, const Data& data, ContentReader& reader) {
        map.clear();
        for (std::size_t i = 0; i < data.Keys().size(); ++i) {
            Data keyData(Data::Kind::Plain, data.Keys()[i]);
            keyData.origin = data.Children()[i].origin;
            Key key{};
            Codec<Key>::Read(key, keyData, reader);
            Codec<T>::Read(map[key], data.Children()[i], reader);
        }
    }
    static void Copy(std::map<Key, T, Less>& to, const std::map<Key, T, Less>& from, CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(to[key], value, copies);
    }
};

/// An asset's path, `^Name` for an object or component of the same tree, or an asset written in place.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, ContentReader& reader) {
        value = data.IsNull() ? Ref<T>() : Ref<T>(reader.Resolve(data, WantedType::Of<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, CopyMap& copies) {
        to = Ref<T>(copies.Follow(from.Untyped(), WantedType::Of<T>()));
    }
};

/// A part of its holder, of any registered class: `Name` or `{Name: {fields}}`. It is copied with the holder.
template <class T>
struct Codec<Owned<T>> {
    static void Read(Owned<T>& value, const Data& data, ContentReader& reader) {
        value = Detail::ReadPolymorphic(data, WantedType::Of<T>(), reader).template As<T>();
    }
    static void Copy(Owned<T>& to, const Owned<T>& from, CopyMap& copies) {
        to = from ? Detail::CopyPolymorphic(*from.Life()->object, copies).template As<T>() : nullptr;
    }
};

/// A described operation of a component, written `^Name:Operation`. This is what buttons call.
struct OperationCall {
    Ref<Object> target;
    std::string operation;

    /// Does nothing without a live target.
    void operator()(std::span<const Value> arguments = {}) const;
};

template <>
struct Codec<OperationCall> {
    static void Read(OperationCall& call, const Data& data, ContentReader& reader);
    static void Copy(OperationCall& to, const OperationCall& from, CopyMap& copies);
};

}  // namespace Engine

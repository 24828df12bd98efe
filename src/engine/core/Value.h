/*
 * Defines a value that can hold any C++ type, and the traits that carry each type in and out.
 * Constructing a Value from a T calls Pack of its ValueTraits, and As calls Unpack; both end in
 * the Of functions and the checked readers of Value. Small plain types travel as bits, texts and
 * records as shared copies, lists and dictionaries as the shared container itself, and objects as
 * references. ValueTypeOf gives the kind a C++ type would have without needing a value of it, so
 * its overloads must agree with the traits.
 */
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Value;

using ValueList = std::vector<Value>;
/// In order of insertion.
using ValueDictionary = std::vector<std::pair<Value, Value>>;

/// How a C++ type becomes a `Value` and back. Unless specialised, it travels as a record: an opaque, immutable copy.
template <class T>
struct ValueTraits;

/// What graphs and bound properties pass around. An empty value reads as the zero of any type; reading it as a type
/// that it is not throws. Numbers convert into each other, and so do vectors.
class Value {
public:
    // The order matters: IsNumber takes the range from Bool to Float and IsVector the one from
    // Vector2 to Vector4. A kind placed inside either range becomes convertible with its
    // neighbours.
    enum class Kind {
        Empty,
        Bool,
        Int,
        Long,
        Enum,
        Float,
        Text,
        Vector2,
        Vector3,
        Vector4,
        Quaternion,
        Color,
        Rect,
        Bounds,
        Ray,
        LayerMask,
        Reference,
        Record,
        List,
        Dictionary
    };

    Value() = default;
    // Takes string literals and C strings, which would otherwise go to the traits for object
    // pointers. `text` must not be null.
    Value(const char* text) : Value(std::string(text)) {}
    // Implicit, so that a function returning Value can return a plain T. Arrays are excluded to
    // send literals to the constructor above, and Value itself to leave copying to the copy
    // constructor.
    template <class T>
        requires(!std::is_same_v<T, Value> && !std::is_array_v<T>)
    Value(const T& value) : Value(ValueTraits<T>::Pack(value)) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind GetKind() const { return _kind; }
    bool IsEmpty() const { return _kind == Kind::Empty; }

    template <class T>
    T As() const {
        // The target type picks the conversion, and the traits then check the stored kind: an Int
        // of 3 read as float gives 3, while a Text read as float throws.
        return ValueTraits<T>::Unpack(*this);
    }

    /// Records, lists and dictionaries are equal by identity; an empty value equals the zero of a type.
    bool operator==(const Value& other) const;
    std::string ToString() const;

    // For ValueTraits.
    static Value OfBits(Kind kind, const void* bits, std::size_t size);
    static Value OfEnum(std::int64_t value, const EnumInfo& info);
    static Value OfShared(Kind kind, std::shared_ptr<void> shared, const std::type_info& type);
    static Value OfReference(Ref<Object> object);
    /// Keeps the object alive.
    static Value OfOwned(Owned<Object> object);
    void ReadBits(Kind kind, void* bits, std::size_t size, const std::type_info& type) const;
    std::int64_t Integer() const;
    float Number() const;
    /// Null when empty.
    const std::shared_ptr<void>& Shared(const std::type_info& type) const;
    const Ref<Object>& Reference() const;
    /// Null unless it is an enumerator.
    const EnumInfo* Enumeration() const { return _enum; }

private:
    // Includes Enum, which therefore converts to and from integers and floats.
    bool IsNumber() const { return _kind >= Kind::Bool && _kind <= Kind::Float; }
    bool IsVector() const { return _kind >= Kind::Vector2 && _kind <= Kind::Vector4; }
    bool IsZero() const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    // Tells which of the fields below holds the content; the others keep their defaults.
    Kind _kind = Kind::Empty;
    // Room for the six floats of a Bounds or a Ray. Integers and enumerators fill the first two
    // words as one 64-bit number, a Float just the first.
    std::array<std::uint32_t, 6> _bits{};
    const EnumInfo* _enum = nullptr;
    // Set by OfShared alone, to the type that _shared really points to.
    const std::type_info* _sharedType = nullptr;
    // The content of a text, record, list or dictionary. For a Reference it is null, or the owner
    // that keeps the object alive.
    std::shared_ptr<void> _shared;
    Ref<Object> _reference;
};

namespace Detail {

// For types that can be copied byte by byte and fit into the bit array. Unpack of an empty value
// yields a T whose bytes are all zero, whatever T's own default is.
template <class T, Value::Kind kKind>
struct BitsTraits {
    static Value Pack(const T& value) { return Value::OfBits(kKind, &value, sizeof value); }
    static T Unpack(const Value& value) {
        T result;
        value.ReadBits(kKind, &result, sizeof result, typeid(T));
        return result;
    }
};

// Pack makes the one copy that all copies of the Value then share, and Unpack copies it out again,
// so changing the result never changes the value. An empty value gives T().
template <class T, Value::Kind kKind>
struct CopyTraits {
    static Value Pack(const T& value) { return Value::OfShared(kKind, std::shared_ptr<void>(new T(value)), typeid(T)); }
    static T Unpack(const Value& value) {
        const std::shared_ptr<void>& shared = value.Shared(typeid(T));
        return shared ? *static_cast<const T*>(shared.get()) : T();
    }
};

// Nothing is copied: an item added to the list through one pointer shows in every Value that holds
// it. A null pointer packs as an empty value and not as a List.
template <class T, Value::Kind kKind>
struct IdentityTraits {
    static Value Pack(const std::shared_ptr<T>& value) {
        return value ? Value::OfShared(kKind, value, typeid(T)) : Value();
    }
    static std::shared_ptr<T> Unpack(const Value& value) {
        return std::static_pointer_cast<T>(value.Shared(typeid(T)));
    }
};

}  // namespace Detail

// clang-format off
template <class T> struct ValueTraits : Detail::CopyTraits<T, Value::Kind::Record> {};
template <> struct ValueTraits<Vector2> : Detail::BitsTraits<Vector2, Value::Kind::Vector2> {};
template <> struct ValueTraits<Vector3> : Detail::BitsTraits<Vector3, Value::Kind::Vector3> {};
template <> struct ValueTraits<Vector4> : Detail::BitsTraits<Vector4, Value::Kind::Vector4> {};
template <> struct ValueTraits<Quaternion> : Detail::BitsTraits<Quaternion, Value::Kind::Quaternion> {};
template <> struct ValueTraits<Color> : Detail::BitsTraits<Color, Value::Kind::Color> {};
template <> struct ValueTraits<Rect> : Detail::BitsTraits<Rect, Value::Kind::Rect> {};
template <> struct ValueTraits<Bounds> : Detail::BitsTraits<Bounds, Value::Kind::Bounds> {};
template <> struct ValueTraits<Ray> : Detail::BitsTraits<Ray, Value::Kind::Ray> {};
template <> struct ValueTraits<LayerMask> : Detail::BitsTraits<LayerMask, Value::Kind::LayerMask> {};
template <> struct ValueTraits<std::shared_ptr<ValueList>> : Detail::IdentityTraits<ValueList, Value::Kind::List> {};
template <> struct ValueTraits<std::shared_ptr<ValueDictionary>>
    : Detail::IdentityTraits<ValueDictionary, Value::Kind::Dictionary> {};
// clang-format on

template <>
struct ValueTraits<Value> {
    // Passes values through unchanged, so that As<Value>() works and a vector of values can be
    // packed and unpacked like any other.
    static Value Pack(const Value& value) { return value; }
    static Value Unpack(const Value& value) { return value; }
};

template <>
struct ValueTraits<std::string> {
    static Value Pack(const std::string& text);
    static std::string Unpack(const Value& value);
};

template <class T>
    requires std::is_integral_v<T>
struct ValueTraits<T> {
    static Value Pack(T value) {
        // Widened first, because Integer() reads eight bytes whatever the kind. An int of -1 keeps
        // its sign this way, and the largest 32-bit unsigned number stays 4294967295 although its
        // kind is Int.
        const auto wide = static_cast<std::int64_t>(value);
        const auto kind = std::is_same_v<T, bool> ? Value::Kind::Bool
                          : sizeof(T) <= 4        ? Value::Kind::Int
                                                  : Value::Kind::Long;
        return Value::OfBits(kind, &wide, sizeof wide);
    }
    // Narrowing is a plain cast: 300 read as an 8-bit unsigned integer gives 44.
    static T Unpack(const Value& value) { return static_cast<T>(value.Integer()); }
};

template <class T>
    requires std::is_floating_point_v<T>
struct ValueTraits<T> {
    static Value Pack(T value) {
        // A double is stored in single precision, so 0.1 comes back as the float nearest to 0.1.
        const auto single = static_cast<float>(value);
        return Value::OfBits(Value::Kind::Float, &single, sizeof single);
    }
    static T Unpack(const Value& value) { return value.Number(); }
};

template <class T>
    requires std::is_enum_v<T>
struct ValueTraits<T> {
    static Value Pack(T value) { return Value::OfEnum(static_cast<std::int64_t>(value), EnumInfoOf<T>()); }
    // Any number is accepted: an Int of 2 reads as the enumerator numbered 2, and an empty value
    // as the one numbered 0.
    static T Unpack(const Value& value) { return static_cast<T>(value.Integer()); }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    // Only an absent value becomes empty. An optional holding 0 packs as Int 0 and comes back as
    // 0, not as nullopt.
    static Value Pack(const std::optional<T>& value) { return value ? Value(*value) : Value(); }
    static std::optional<T> Unpack(const Value& value) {
        return value.IsEmpty() ? std::nullopt : std::optional(value.As<T>());
    }
};

/// A reference to an object of another class reads as empty.
template <class T>
struct ValueTraits<Ref<T>> {
    static Value Pack(const Ref<T>& value) { return Value::OfReference(value.template As<Object>()); }
    static Ref<T> Unpack(const Value& value) { return value.Reference().As<T>(); }
};

template <class T>
struct ValueTraits<T*> {
    // Goes through Ref to the traits above. There is no Unpack, so As<T*>() does not compile; read
    // a Ref instead.
    static Value Pack(T* value) { return Ref<T>(value); }
};

template <class T>
struct ValueTraits<Owned<T>> {
    static Value Pack(const Owned<T>& value) { return Value::OfOwned(value.template As<Object>()); }
    // Reads through the reference, so a value packed from a plain Ref can be taken as an owner
    // too.
    static Owned<T> Unpack(const Value& value) { return Owned<T>(value.As<Ref<T>>()); }
};

/// A vector is copied into a new list, and out of one.
template <class T>
struct ValueTraits<std::vector<T>> {
    // Each item is packed by its own traits. Since every call makes a new list and lists compare
    // by identity, packing the same vector twice gives unequal values. An empty vector gives an
    // empty list, not an empty value.
    static Value Pack(const std::vector<T>& items) { return std::make_shared<ValueList>(items.begin(), items.end()); }
    static std::vector<T> Unpack(const Value& value) {
        std::vector<T> items;
        // An empty value gives a null list and so an empty vector. An item that is no T throws
        // from As.
        if (const auto list = value.As<std::shared_ptr<ValueList>>()) {
            for (const Value& item : *list) items.push_back(item.As<T>());
        }
        return items;
    }
};

/// What is known of a value before there is one.
struct ValueType {
    Value::Kind kind = Value::Kind::Empty;  ///< `Empty` stands for any
    const std::type_info* type = nullptr;   ///< the class, record or enumeration, where known
};

namespace Detail {

// The pointer only selects an overload and is never dereferenced. In general a default T is packed
// and asked for its kind: int gives Int, and Value gives Empty, which stands for any. A T without
// a default constructor counts as a record.
template <class T>
ValueType ValueTypeOf(T*) {
    if constexpr (std::is_default_constructible_v<T>) return {Value(T()).GetKind(), &typeid(T)};
    return {Value::Kind::Record, &typeid(T)};
}

// clang-format off
template <class T> ValueType ValueTypeOf(Ref<T>*) { return {Value::Kind::Reference, &typeid(T)}; }
// Reports the class T itself, where the general overload would report the type of the pointer
// around it.
template <class T> ValueType ValueTypeOf(Owned<T>*) { return {Value::Kind::Reference, &typeid(T)}; }
template <class T> ValueType ValueTypeOf(T**) { return {Value::Kind::Reference, &typeid(T)}; }
template <class T> ValueType ValueTypeOf(std::vector<T>*) { return {Value::Kind::List}; }
// A default optional packs as empty, which would read as any type, so the inner type is asked:
// optional<int> gives Int.
template <class T> ValueType ValueTypeOf(std::optional<T>*) { return ValueTypeOf(static_cast<T*>(nullptr)); }
// Needed for the same reason, as a null list pointer packs as empty.
inline ValueType ValueTypeOf(std::shared_ptr<ValueList>*) { return {Value::Kind::List}; }
inline ValueType ValueTypeOf(std::shared_ptr<ValueDictionary>*) { return {Value::Kind::Dictionary}; }
// clang-format on

}  // namespace Detail

template <class T>
ValueType ValueTypeOf() {
    return Detail::ValueTypeOf(static_cast<T*>(nullptr));
}

}  // namespace Engine

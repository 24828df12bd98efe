/*
 * Fills a Value according to its kind and reads it back. The Of functions put the content into the
 * raw bits, the shared pointer or the reference, and the readers check the kind before they hand
 * that part out; an empty value passes these checks and yields zero or null. Comparison goes
 * through the same readers where numbers, texts or vectors need more than a bitwise look, and it
 * relies on unused words of the bit array staying zero.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

using TextTraits = Detail::CopyTraits<std::string, Value::Kind::Text>;

int FloatCount(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Vector2: return 2;
        case Value::Kind::Vector3: return 3;
        case Value::Kind::Bounds:
        case Value::Kind::Ray: return 6;
        default: return 4;
    }
}

}  // namespace

Value::Value(const Value&) = default;
// The source keeps its kind but loses its shared pointer, so a moved-from text is still of kind
// Text and reads as an empty string.
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // The full copy is made before anything here is overwritten, so assigning a value to itself,
    // or an item of its own list, keeps the content.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // `other` may be an item of the list that only this value keeps, so that list goes last.
    const std::shared_ptr<void> old = _shared;
    _kind = other._kind;
    _bits = other._bits;
    _enum = other._enum;
    _sharedType = other._sharedType;
    _shared = std::move(other._shared);
    _reference = std::move(other._reference);
    return *this;
}

Value ValueTraits<std::string>::Pack(const std::string& text) {
    return TextTraits::Pack(text);
}

std::string ValueTraits<std::string>::Unpack(const Value& value) {
    return TextTraits::Unpack(value);
}

Value Value::OfBits(Kind kind, const void* bits, std::size_t size) {
    Value value;
    value._kind = kind;
    // Words beyond `size` stay zero from the initializer. Widening a vector and comparing bits
    // both depend on that. `size` must not exceed the 24 bytes of the array.
    std::memcpy(value._bits.data(), bits, size);
    return value;
}

Value Value::OfEnum(std::int64_t number, const EnumInfo& info) {
    Value value = OfBits(Kind::Enum, &number, sizeof number);
    value._enum = &info;
    return value;
}

Value Value::OfShared(Kind kind, std::shared_ptr<void> shared, const std::type_info& type) {
    Value value;
    value._kind = kind;
    value._shared = std::move(shared);
    value._sharedType = &type;
    return value;
}

Value Value::OfReference(Ref<Object> object) {
    Value value;
    value._kind = Kind::Reference;
    value._reference = std::move(object);
    return value;
}

Value Value::OfOwned(Owned<Object> object) {
    Value value = OfReference(object);
    // The owner is stored without a _sharedType, so Shared() refuses to hand it out. It only keeps
    // the object alive, while reads and comparisons go through _reference.
    value._shared = std::make_shared<Owned<Object>>(std::move(object));
    return value;
}

void Value::ReadBits(Kind kind, void* bits, std::size_t size, const std::type_info& type) const {
    // Vectors of different sizes may read each other: a Vector2 of (1, 2) read as a Vector3 gives
    // (1, 2, 0), and a Vector4 read as a Vector2 drops its last two parts.
    const bool wantsVector = kind >= Kind::Vector2 && kind <= Kind::Vector4;
    if (!IsEmpty() && _kind != kind && !(wantsVector && IsVector())) ThrowMismatch(type);
    std::memcpy(bits, _bits.data(), size);
}

std::int64_t Value::Integer() const {
    // Number() calls back into this method only for kinds other than Float, so the two cannot
    // recurse without end.
    if (_kind == Kind::Float) return TruncateToInt(Number());
    if (!IsEmpty() && !IsNumber()) ThrowMismatch(typeid(int));
    std::int64_t number = 0;
    std::memcpy(&number, _bits.data(), sizeof number);
    return number;
}

float Value::Number() const {
    return _kind == Kind::Float ? std::bit_cast<float>(_bits[0]) : static_cast<float>(Integer());
}

const std::shared_ptr<void>& Value::Shared(const std::type_info& type) const {
    // Kinds without a shared type, such as Int or Reference, fail here as well. The exact type
    // match is what makes the casts from void in the traits valid.
    if (!IsEmpty() && (!_sharedType || *_sharedType != type)) ThrowMismatch(type);
    return _shared;
}

const Ref<Object>& Value::Reference() const {
    if (!IsEmpty() && _kind != Kind::Reference) ThrowMismatch(typeid(Object));
    return _reference;
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
    const std::string held = _kind == Kind::Record ? SimpleTypeName(*_sharedType) : EnumName(_kind);
    throw std::runtime_error(fmt::format("A value of type {} cannot be read as {}", held, SimpleTypeName(wanted)));
}

bool Value::IsZero() const {
    // OfOwned fills _shared even around a null owner, so a reference is judged by _reference
    // alone.
    return _kind == Kind::Reference ? !_reference : !_shared && _bits == decltype(_bits){};
}

bool Value::operator==(const Value& other) const {
    // Two empty values are equal, and so are an empty value and Int 0 or Bool false.
    if (IsEmpty() || other.IsEmpty()) return IsZero() && other.IsZero();
    if (IsNumber() && other.IsNumber()) {
        // One Float is enough to compare both sides as floats; otherwise all 64 bits count. Enum
        // is among the numbers, so an enumerator equals its plain number.
        const bool isFloat = _kind == Kind::Float || other._kind == Kind::Float;
        return isFloat ? Number() == other.Number() : Integer() == other.Integer();
    }
    if (_kind != other._kind) return false;
    if (_kind == Kind::Text) return As<std::string>() == other.As<std::string>();
    if (_kind == Kind::Reference) return _reference.Get() == other._reference.Get();
    // Both kinds are read as Vector3; the missing third part of a Vector2 is zero on both sides.
    // The remaining bit kinds must match exactly.
    if (_kind == Kind::Vector2 || _kind == Kind::Vector3) return Approximately(As<Vector3>(), other.As<Vector3>());
    return _shared == other._shared && _bits == other._bits;
}

std::string Value::ToString() const {
    switch (_kind) {
        case Kind::Empty: return "";
        case Kind::Bool: return Integer() != 0 ? "True" : "False";
        case Kind::Int:
        case Kind::Long:
        // Integer() would throw for a LayerMask, which is not among the numbers, so its first word
        // is printed directly, as unsigned.
        case Kind::LayerMask: return std::to_string(_kind == Kind::LayerMask ? _bits[0] : Integer());
        case Kind::Enum: return _enum->NameOf(Integer());
        case Kind::Float: return fmt::format("{}", Number());
        case Kind::Text: return As<std::string>();
        case Kind::Reference: return _reference ? _reference->TypeName() : "";
        case Kind::Record: return SimpleTypeName(*_sharedType);
        case Kind::List:
        case Kind::Dictionary: return EnumName(_kind);
        default: break;
    }
    std::vector<std::string> numbers;
    // Only the bit kinds made of floats get here. A Vector2 of (0.5, 2.5) prints as "(0.5, 2.5)".
    for (int i = 0; i < FloatCount(_kind); ++i) numbers.push_back(fmt::format("{}", std::bit_cast<float>(_bits[i])));
    return "(" + Join(numbers, ", ") + ")";
}

}  // namespace Engine

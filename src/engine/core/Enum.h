#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

struct EnumInfo {
    const std::type_info* type;
    std::vector<std::string> names;
    std::vector<std::int64_t> values;

    /// The number as a text when it has no name.
    std::string NameOf(std::int64_t value) const;
};

namespace Detail {

inline constexpr int kLowestNamedValue = -1;
inline constexpr int kNamedValueCount = 128;

EnumInfo ParseEnumerators(const std::type_info& type, std::string_view signature);

template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SignatureWithEnumerators(std::integer_sequence<int, Offsets...>) {
    return SignatureWith<static_cast<E>(Offsets + kLowestNamedValue)...>();
}

}  // namespace Detail

/// The enumerators of an `enum class` from -1 to 126, as the compiler spells them, so that nobody lists them twice.
template <class E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = Detail::ParseEnumerators(
        typeid(E), Detail::SignatureWithEnumerators<E>(std::make_integer_sequence<int, Detail::kNamedValueCount>()));
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
}

}  // namespace Engine

#pragma once

#include <bit>

#include "engine/core/Codec.h"
#include "engine/core/Origins.h"

namespace Engine {

class AnyTask;

/// The numbers that a number field can hold. The packer refuses any other, also when content leaves the field out and
/// its 0 is outside.
struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

constexpr Range AtLeast(double min) {
    return {.min = min};
}

namespace Detail {
void CheckRange(const char* field, double value, const Origin& written, Range range, ContentCheck& check);
}  // namespace Detail

/// What a class's `static void Describe(Type<T>& type)` fills in. That one description drives loading, copying, graph
/// binding and the packer's checks. A class without a `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the description of a base class. `Component` and `DataAsset` need no mention.
    template <class B>
    Type& Base() {
        alignas(T) static const char probe[sizeof(T)]{};
        const auto* base = static_cast<const B*>(reinterpret_cast<const T*>(probe));
        _info.Inherit(TypeOf<B>(), reinterpret_cast<const char*>(base) - probe);
        return *this;
    }

    /// Lets content name the class by an interface. References find interfaces without it.
    template <class I>
    Type& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        _info.bases.push_back(&typeid(I));
        return *this;
    }

    /// Set by content, and copied when a template is instantiated.
    template <class F, class C>
    Type& Field(const char* name, F C::* member) {
        AddField(name, OffsetOf<F>(member), Detail::kFieldOps<F>, -1);
        return *this;
    }

    /// A field with a flag that tells whether content has written it.
    template <class F, class C>
    Type& Field(const char* name, F C::* member, bool C::* isWritten) {
        AddField(name, OffsetOf<F>(member), Detail::kFieldOps<F>, OffsetOf<bool>(isWritten));
        return *this;
    }

    template <class F, class C>
    Type& Field(const char* name, F C::* member, Range range) {
        return Field(name, member).Within(name, member, range);
    }

    template <class F, class C>
    Type& Field(const char* name, F C::* member, bool C::* isWritten, Range range) {
        return Field(name, member, isWritten).Within(name, member, range);
    }

    /// A text, or a list of them, that holds GUIDs of assets which code loads as `A` (`SceneObject` for a template).
    /// The packer refuses a GUID of an asset of another kind.
    template <class A, class F, class C>
    Type& GuidField(const char* name, F C::* member) {
        static_assert(std::is_same_v<F, std::string> || std::is_same_v<F, std::vector<std::string>>);
        Field(name, member);
        _info.fields.back().guidsOf = WantedType::Of<A>();
        _info.hasGuidFields = true;
        return *this;
    }

    /// Content may write this field's value in place of the whole map.
    Type& Shorthand(const char* fieldName) {
        _info.shorthandField = fieldName;
        return *this;
    }

    /// What a graph may read: a getter, or a data member, which it may also write.
    template <class Getter>
    Type& Property(const char* name, Getter get) {
        using P = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        _info.properties.push_back(
            {name, ValueTypeOf<P>(), [get](void* self) { return Value(std::invoke(get, *static_cast<T*>(self))); }});
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            _info.properties.back().set = [get](void* self, const Value& value) {
                static_cast<T*>(self)->*get = value.As<P>();
            };
        }
        return *this;
    }

    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        using P = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Property(name, get);
        _info.properties.back().set = [set](void* self, const Value& value) {
            std::invoke(set, *static_cast<T*>(self), value.As<P>());
        };
        return *this;
    }

    /// What a button or a graph may call.
    template <class R, class C, class... Args>
    Type& Operation(const char* name, R (C::*member)(Args...)) {
        return AddOperation<R, Args...>(name, member, std::index_sequence_for<Args...>());
    }

    template <class R, class C, class... Args>
    Type& Operation(const char* name, R (C::*member)(Args...) const) {
        return AddOperation<R, Args...>(name, member, std::index_sequence_for<Args...>());
    }

    /// Runs after the fields were read or copied, and may throw to refuse them. It must not follow references.
    template <class Step>
    Type& AfterRead(Step step) {
        _info.afterRead.push_back([step](void* self) { std::invoke(step, *static_cast<T*>(self)); });
        return *this;
    }

    /// An editing-time validation, `void (ContentCheck&)`, which only the packer runs. A component's check sees its
    /// whole tree, and text fields that it changes on components of that tree are packed as changed.
    template <class Step>
    Type& Check(Step step) {
        _info.checks.push_back(
            [step](void* self, ContentCheck& check) { std::invoke(step, *static_cast<T*>(self), check); });
        return *this;
    }

    /// A check of a data asset against others, which runs once every asset passed its own checks, so that a fault
    /// of another is not said again as one of this.
    template <class Step>
    Type& CheckAcross(Step step) {
        _info.acrossChecks.push_back(
            [step](void* self, ContentCheck& check) { std::invoke(step, *static_cast<T*>(self), check); });
        return *this;
    }

    TypeInfo& Info() { return _info; }

private:
    template <class F>
    static std::ptrdiff_t OffsetOf(F T::* member) {
        return std::bit_cast<std::ptrdiff_t>(member);  // the platform's ABI stores a data member pointer as its offset
    }

    template <class F, class C>
    Type& Within(const char* name, F C::* member, Range range) {
        static_assert(std::is_arithmetic_v<F>);
        _info.checks.push_back([name, member, range](void* self, ContentCheck& check) {
            const F& value = static_cast<T*>(self)->*member;
            Detail::CheckRange(name, static_cast<double>(value), OriginOf(value), range, check);
        });
        return *this;
    }

    void AddField(const char* name, std::ptrdiff_t offset, const FieldOps& ops, std::ptrdiff_t flagOffset) {
        _info.fields.push_back({name, offset, &ops, flagOffset});
    }

    template <class R, class... Args, class Member, std::size_t... kIndex>
    Type& AddOperation(const char* name, Member member, std::index_sequence<kIndex...>) {
        const auto call = [member](void* self, [[maybe_unused]] std::span<const Value> arguments) -> Value {
            const auto invoke = [&]() -> R {
                return (static_cast<T*>(self)->*member)((kIndex < arguments.size() ? arguments[kIndex] : Value())
                                                            .template As<std::remove_cvref_t<Args>>()...);
            };
            if constexpr (std::is_void_v<R> || std::is_base_of_v<AnyTask, R>) {
                invoke();
                return {};
            } else {
                return invoke();
            }
        };
        _info.operations.push_back({name, sizeof...(Args), call});
        return *this;
    }

    TypeInfo& _info;
};

namespace Detail {

template <class T, class Described>
void DescribeAs(Type<T>& type, void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(type);
    } else {
        type.template Base<Described>();
    }
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo described(typeid(T));
        if constexpr (requires { &T::Describe; }) {
            Type<T> type(described);
            Detail::DescribeAs(type, &T::Describe);
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            described.create = []() -> Owned<Object> { return MakeOwned<T>(); };
        }
        if constexpr (std::is_polymorphic_v<T>) {
            described.filter = [](Object* object) -> void* { return dynamic_cast<T*>(object) ? object : nullptr; };
        }
        return described;
    }();
    return info;
}

}  // namespace Engine

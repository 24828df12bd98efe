#pragma once

#include <fmt/core.h>

#include "engine/graphs/MemberPath.h"
#include "engine/graphs/ValueCodec.h"

namespace Engine {

class Graph;

/// The part of a parameter that does not depend on its type.
class AnyParameter {
public:
    /// Content gave neither a constant nor a variable, and the node no default.
    bool IsNone() const { return !_hasConstant && !IsBound(); }
    bool IsBound() const { return !_path.IsEmpty(); }
    /// Of the variable; empty for a constant.
    std::string Name() const { return _path.ToString(); }

protected:
    /// Takes `$name` and returns true; otherwise `data` is a constant.
    bool ReadBinding(const Data& data, ContentReader& reader, ValueType type, MemberPath::Use use);
    void CopyBinding(const AnyParameter& from, CopyMap& copies);
    Value ReadVariable() const;
    void WriteVariable(const Value& value) const;
    std::string Display(const Value& constant) const;

    bool _hasConstant = false;

private:
    Ref<Graph> _graph;
    MemberPath _path;
};

namespace Detail {

template <class T>
inline constexpr bool kContentCanWrite = !requires { requires !Codec<T>::kIsUsable; };
template <class T>
inline constexpr bool kContentCanWrite<std::vector<T>> = kContentCanWrite<T>;
template <class T>
inline constexpr bool kContentCanWrite<std::optional<T>> = kContentCanWrite<T>;

template <class T>
T FromVariable(const Value& value, T*) {
    return value.As<T>();
}

template <class T>
Ref<T> FromVariable(const Value& value, Ref<T>*) {
    return Ref<T>(FindRelated(value.Reference(), WantedType::Of<T>()));
}

}  // namespace Detail

/// A node's input: a constant, or `$name` for a variable that is read at the moment of use. `T` is any copyable type;
/// `Parameter<Value>` takes them all, which is how a generic node is written. A `Ref` to a component also accepts the
/// component's object or a sibling, and the other way round. `SharedList` and `SharedDictionary` give a collection
/// itself, `std::vector<T>` a copy of a list.
template <class T>
class Parameter : public AnyParameter {
public:
    Parameter() = default;
    Parameter(T constant) : _constant(std::move(constant)) { _hasConstant = true; }

    T Get() const { return IsBound() ? Detail::FromVariable(ReadVariable(), static_cast<T*>(nullptr)) : _constant; }
    /// For references: `InLabel->SetText(...)`.
    T operator->() const { return Get(); }

    /// The variable's name or the constant, as info texts show it.
    std::string ToString() const { return Display(_constant); }

protected:
    friend struct Codec<Parameter>;

    T _constant{};
};

/// A node's output: `$name` of the variable or property to write. Writing one that content left out changes nothing
/// outside the node.
template <class T>
class Output : public Parameter<T> {
public:
    void Set(T value) {
        if (this->IsBound()) return this->WriteVariable(value);
        this->_constant = std::move(value);
    }

    /// Like `Set`, but a list that the variable already holds stays the same list.
    void Refill(T items)
        requires requires { typename T::value_type; }
    {
        const auto list = this->IsBound() ? this->ReadVariable().template As<SharedList>() : nullptr;
        if (!list) return Set(std::move(items));
        list->assign(items.begin(), items.end());
    }

private:
    friend struct Codec<Output>;
};

template <class T>
struct Codec<Parameter<T>> {
    static void Read(Parameter<T>& parameter, const Data& data, ContentReader& reader) {
        parameter = {};
        if (parameter.ReadBinding(data, reader, ValueTypeOf<T>(), MemberPath::Use::Get) || data.IsNull()) return;
        if constexpr (Detail::kContentCanWrite<T>) {
            Codec<T>::Read(parameter._constant, data, reader);
            parameter._hasConstant = true;
        } else {
            data.Fail("expected a $variable that holds a " + TypeNameOf<T>());
        }
    }
    static void Copy(Parameter<T>& to, const Parameter<T>& from, CopyMap& copies) {
        to.CopyBinding(from, copies);
        if constexpr (Detail::kContentCanWrite<T>) {
            if (from._hasConstant) Codec<T>::Copy(to._constant, from._constant, copies);
        }
    }
};

template <class T>
struct Codec<Output<T>> {
    static void Read(Output<T>& output, const Data& data, ContentReader& reader) {
        if (output.ReadBinding(data, reader, ValueTypeOf<T>(), MemberPath::Use::Set) || data.IsNull()) return;
        data.Fail("expected the $variable to write");
    }
    static void Copy(Output<T>& to, const Output<T>& from, CopyMap& copies) { to.CopyBinding(from, copies); }
};

}  // namespace Engine

/// Lets `fmt::format` take parameters.
template <class T>
    requires std::is_base_of_v<Engine::AnyParameter, T>
struct fmt::formatter<T> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const T& parameter, format_context& context) const {
        auto out = context.out();
        for (const char letter : parameter.ToString()) *out++ = letter;
        return out;
    }
};

/*
 * Provides the actions that compute values and store them in variables: assignment, arithmetic,
 * joining text, and adding to or reading from lists. Each reads its parameters, writes its output
 * and ends within OnExecute. The arithmetic nodes share the calculation in Add and replace only
 * its two operations, one for numbers with fractions and vectors, the other for whole numbers.
 */
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/stock/StockNodes.h"

namespace Engine::Stock {
namespace {

class Set : public ActionNode {
public:
    static void Describe(Type<Set>& type) { type.Field("variable", &Set::_variable).Field("value", &Set::_value); }

private:
    void OnExecute() override {
        _variable.Set(_value.Get());
        EndAction(true);
    }

    Output<Value> _variable;
    Parameter<Value> _value;
};

/// Whole numbers stay whole, except in a division. With a vector on either side it works on each component.
class Add : public ActionNode {
public:
    static void Describe(Type<Add>& type) {
        type.Field("a", &Add::_a).Field("b", &Add::_b).Field("result", &Add::_result);
    }

private:
    virtual Vector4 Apply(Vector4 a, Vector4 b) const { return a + b; }
    /// Unsigned, so that overflow wraps.
    virtual std::optional<std::uint64_t> ApplyWhole(std::uint64_t a, std::uint64_t b) const { return a + b; }

    // Relies on the vector kinds standing next to each other in Value::Kind.
    static bool IsVector(const Value& value) {
        return value.GetKind() >= Value::Kind::Vector2 && value.GetKind() <= Value::Kind::Vector4;
    }
    // A single number fills all four components, so 2 times (1, 2, 3) gives (2, 4, 6).
    static Vector4 Spread(const Value& value) {
        return IsVector(value) ? value.As<Vector4>() : Vector4(value.Number());
    }

    Value Calculate(const Value& a, const Value& b) const {
        const Vector4 numbers = Apply(Spread(a), Spread(b));
        // The higher of the two kinds decides the result, so the order of Value::Kind matters:
        // Float has to rank above the whole kinds and below the vectors, or 1 + 0.5 would not give
        // 1.5.
        switch (std::max(a.GetKind(), b.GetKind())) {
            case Value::Kind::Vector2: return Vector2(numbers);
            case Value::Kind::Vector3: return Vector3(numbers);
            case Value::Kind::Vector4: return numbers;
            case Value::Kind::Float: return numbers.x;
            default: break;
        }
        // Calculated again from the values themselves, because the components of a Vector4 are
        // floats and cannot hold every large whole number exactly.
        const auto whole = ApplyWhole(a.As<std::uint64_t>(), b.As<std::uint64_t>());
        // Without a whole result the first component is taken, so 7 divided by 2 gives 3.5.
        return whole ? Value(*whole) : Value(numbers.x);
    }

    void OnExecute() override {
        _result.Set(Calculate(_a.Get(), _b.Get()));
        EndAction(true);
    }

    Parameter<Value> _a;
    Parameter<Value> _b;
    Output<Value> _result;
};

class Subtract : public Add {
    Vector4 Apply(Vector4 a, Vector4 b) const override { return a - b; }
    // Below zero this wraps: 2 - 3 gives the largest unsigned value, which has the same bits as a
    // signed -1.
    std::optional<std::uint64_t> ApplyWhole(std::uint64_t a, std::uint64_t b) const override { return a - b; }
};

class Multiply : public Add {
    Vector4 Apply(Vector4 a, Vector4 b) const override { return a * b; }
    std::optional<std::uint64_t> ApplyWhole(std::uint64_t a, std::uint64_t b) const override { return a * b; }
};

/// Dividing by zero gives zero.
class Divide : public Add {
    Vector4 Apply(Vector4 a, Vector4 b) const override {
        // Each component is tested by itself, so (4, 6) divided by (2, 0) gives (2, 0).
        for (int i = 0; i < 4; ++i) a[i] = b[i] == 0 ? 0 : a[i] / b[i];
        return a;
    }
    // Sends whole operands to the fractional result, so 6 divided by 3 is the float 2.
    std::optional<std::uint64_t> ApplyWhole(std::uint64_t, std::uint64_t) const override { return std::nullopt; }
};

class JoinText : public ActionNode {
public:
    static void Describe(Type<JoinText>& type) {
        type.Field("parts", &JoinText::_parts).Field("result", &JoinText::_result);
    }

private:
    void OnExecute() override {
        std::string text;
        // Joined in order with nothing in between. Without parts the result is an empty text.
        for (const Parameter<Value>& part : _parts) text += part.Get().ToString();
        _result.Set(text);
        EndAction(true);
    }

    std::vector<Parameter<Value>> _parts;
    Output<std::string> _result;
};

class AddToList : public ActionNode {
public:
    static void Describe(Type<AddToList>& type) {
        type.Field("list", &AddToList::_list).Field("value", &AddToList::_value);
    }

private:
    void OnExecute() override {
        // A variable without a list gets a new one. It is stored before the value is added,
        // because the next line fetches the list through the variable again.
        if (!_list.Get()) _list.Set(std::make_shared<ValueList>());
        // Appends to the list in place, so everything that shares it sees the new item.
        _list.Get()->push_back(_value.Get());
        EndAction(true);
    }

    Output<SharedList> _list;
    Parameter<Value> _value;
};

/// Fails when the list has no such item.
class GetListItem : public ActionNode {
public:
    static void Describe(Type<GetListItem>& type) {
        type.Field("list", &GetListItem::_list)
            .Field("index", &GetListItem::_index)
            .Field("result", &GetListItem::_result);
    }

private:
    void OnExecute() override {
        const SharedList list = _list.Get();
        const int index = _index.Get();
        // The null test has to come first, as the size is read through the pointer. std::ssize is
        // signed like the index; a list of three items accepts 0 to 2.
        const bool exists = list && index >= 0 && index < std::ssize(*list);
        // On failure the result keeps the value it had.
        if (exists) _result.Set((*list)[index]);
        EndAction(exists);
    }

    Parameter<SharedList> _list;
    Parameter<int> _index;
    Output<Value> _result;
};

}  // namespace

void RegisterValueNodes(TypeRegistry& types) {
    types.Add<Set, Add, Subtract, Multiply, Divide, JoinText, AddToList, GetListItem>();
}

}  // namespace Engine::Stock

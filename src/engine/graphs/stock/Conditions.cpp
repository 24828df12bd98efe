/*
 * Provides the stock conditions, which test values or combine the answers of other conditions. A
 * combining condition owns its children and passes Enable and Reset on to them, while a check may
 * stop at the first child that settles the answer. Missing children and wrong operand counts are
 * rejected right after reading, so the later calls dereference and index without testing again.
 */
#include "engine/graphs/stock/Conditions.h"

#include <algorithm>

#include "engine/graphs/stock/StockNodes.h"

namespace Engine::Stock {

void RequireCondition(const Owned<ConditionNode>& condition) {
    if (!condition) throw std::runtime_error("'condition' is missing");
}

void AllOf::Describe(Type<AllOf>& type) {
    type.Field("conditions", &AllOf::_conditions).Shorthand("conditions").AfterRead([](AllOf& node) {
        std::ranges::for_each(node._conditions, RequireCondition);
    });
}

void AllOf::OnEnable() {
    for (const auto& condition : _conditions) condition->Enable();
}

void AllOf::OnDisable() {
    for (const auto& condition : _conditions) condition->Reset();
}

// With no conditions this holds, whereas AnyOf with an empty list does not.
bool AllOf::OnCheck() {
    return std::ranges::all_of(_conditions, [](const auto& condition) { return condition->Check(); });
}

namespace {

class AnyOf : public AllOf {
    bool OnCheck() override {
        return std::ranges::any_of(_conditions, [](const auto& condition) { return condition->Check(); });
    }
};

class Not : public ConditionNode {
public:
    static void Describe(Type<Not>& type) {
        type.Field("condition", &Not::_condition).Shorthand("condition").AfterRead([](Not& node) {
            RequireCondition(node._condition);
        });
    }

private:
    void OnEnable() override { _condition->Enable(); }
    void OnDisable() override { _condition->Reset(); }
    bool OnCheck() override { return !_condition->Check(); }

    Owned<ConditionNode> _condition;
};

/// Written `[a, b]`.
class Equal : public ConditionNode {
public:
    static void Describe(Type<Equal>& type) {
        type.Field("values", &Equal::_values).Shorthand("values").AfterRead([](Equal& node) {
            if (node._values.size() != 2) throw std::runtime_error("a comparison takes two values, as in [$count, 3]");
        });
    }

private:
    // Each side is converted with the other as its model, so swapping the operands only swaps the
    // two sides of the comparison.
    virtual bool Holds(const Value& a, const Value& b) const { return ConvertLike(a, b) == ConvertLike(b, a); }
    bool OnCheck() override { return Holds(_values[0].Get(), _values[1].Get()); }

    std::vector<Parameter<Value>> _values;
};

class Less : public Equal {
protected:
    bool Holds(const Value& a, const Value& b) const override {
        // One float is enough to compare both sides as numbers with fractions, so [2, 2.5]
        // compares 2 with 2.5. Without a float both are read as integers.
        const bool isFloat = a.GetKind() == Value::Kind::Float || b.GetKind() == Value::Kind::Float;
        return isFloat ? a.Number() < b.Number() : a.Integer() < b.Integer();
    }
};

class Greater : public Less {
    // Swaps the operands: [5, 3] asks whether 3 < 5. Equal values satisfy neither Less nor
    // Greater.
    bool Holds(const Value& a, const Value& b) const override { return Less::Holds(b, a); }
};

}  // namespace

void RegisterConditions(TypeRegistry& types) {
    types.Add<IsSet, AllOf, AnyOf, Not, Equal, Less, Greater>();
}

}  // namespace Engine::Stock

#pragma once

#include "engine/graphs/ConditionNode.h"

namespace Engine::Stock {

/// For `AfterRead`: throws when content left the condition out.
void RequireCondition(const Owned<ConditionNode>& condition);

/// True unless the value is false, zero, nothing or a destroyed object.
class IsSet : public ConditionNode {
public:
    static void Describe(Type<IsSet>& type) { type.Field("value", &IsSet::_value).Shorthand("value"); }

private:
    bool OnCheck() override { return _value.Get() != Value(); }

    Parameter<Value> _value;
};

/// Watches all its conditions, also those that a check does not get to.
class AllOf : public ConditionNode {
public:
    static void Describe(Type<AllOf>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override;

    std::vector<Owned<ConditionNode>> _conditions;
};

}  // namespace Engine::Stock

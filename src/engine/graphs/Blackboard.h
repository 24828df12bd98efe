#pragma once

#include "engine/graphs/MemberPath.h"
#include "engine/graphs/ValueCodec.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Variable {
    std::string name;
    ValueType type;
    Value value;
    MemberPath binding;  ///< from the object that holds the variable; when set, it takes the place of `value`
};

/// A variable that was looked up, for use at once. Tests false when there was none.
class VariableAccess {
public:
    VariableAccess() = default;
    VariableAccess(Variable* variable, Ref<SceneObject> holder) : _variable(variable), _holder(std::move(holder)) {}

    explicit operator bool() const { return _variable != nullptr; }
    const Variable* operator->() const { return _variable; }
    /// Without a variable these give an empty value and do nothing.
    Value Get() const;
    void Set(const Value& value) const;

private:
    Variable* _variable = nullptr;
    Ref<SceneObject> _holder;
};

/// Written as a map from name to first value, or to `$Component.property` for a bound variable.
struct Variables {
    Variable* Find(std::string_view name);

    std::vector<Variable> all;
};

template <>
struct Codec<Variables> {
    static void Read(Variables& variables, const Data& data, ContentReader& reader);
    static void Copy(Variables& to, const Variables& from, CopyMap& copies);
};

/// The path after the `$`, when content wrote one. A text in quotes is never a path.
std::optional<MemberPath> ReadDollarPath(const Data& data);

/// Variables that the graphs on its object share, and that others can reach.
class Blackboard : public Component {
public:
    static void Describe(Type<Blackboard>& type);

    VariableAccess FindVariable(std::string_view name) { return {_variables.Find(name), GetSceneObject()}; }

private:
    Variables _variables;
};

}  // namespace Engine

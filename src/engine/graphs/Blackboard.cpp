/*
 * Looks up, reads and copies named variables, each of which stores its value or is bound to a
 * property. Reading settles which by the leading `$`, and fixes the type at the same time. From
 * then on an empty binding is the sole mark of a stored value, and Get and Set both choose by it.
 */
#include "engine/graphs/Blackboard.h"

#include <algorithm>

namespace Engine {

Value VariableAccess::Get() const {
    if (!_variable) return {};
    return _variable->binding.IsEmpty() ? _variable->value : _variable->binding.Get(_holder);
}

void VariableAccess::Set(const Value& value) const {
    if (!_variable) return;
    if (_variable->binding.IsEmpty()) {
        _variable->value = value;
    } else {
        _variable->binding.Set(_holder, value);
    }
}

Variable* Variables::Find(std::string_view name) {
    // The result points into the vector, so adding or erasing variables can leave it dangling.
    const auto found = std::ranges::find(all, name, &Variable::name);
    return found == all.end() ? nullptr : &*found;
}

void Codec<Variables>::Read(Variables& variables, const Data& data, ContentReader& reader) {
    for (const std::string& name : data.Keys()) {
        const Data& written = data[name];
        Variable variable{name};
        if (auto binding = ReadDollarPath(written)) {
            // Paths already start at the holder, so `$self.Mover.speed` is kept as `Mover.speed`.
            // A bare `$self` would leave an empty path, which would pass for a stored value; hence
            // the failure below.
            variable.binding = binding->Head() == "self" ? binding->Tail() : std::move(*binding);
            if (variable.binding.IsEmpty())
                written.Fail("a variable is bound to a property; for the object itself, use $self where it is needed");
            Detail::CheckAgentPath(variable.binding, MemberPath::Use::Get, written);
            variable.type = variable.binding.Check(ValueTypeOf<Ref<SceneObject>>(), MemberPath::Use::Get);
        } else {
            Codec<Value>::Read(variable.value, written, reader);
            variable.type = WrittenType(variable.value, written);
        }
        // Nodes written above the variables may have introduced the name already.
        std::erase_if(variables.all, [&](const Variable& each) { return each.name == name; });
        variables.all.push_back(std::move(variable));
    }
}

void Codec<Variables>::Copy(Variables& to, const Variables& from, CopyMap& copies) {
    to = from;
    // The assignment has already copied the values, but without the copy map; each goes through
    // its codec again to take it into account.
    for (std::size_t i = 0; i < to.all.size(); ++i) Codec<Value>::Copy(to.all[i].value, from.all[i].value, copies);
}

std::optional<MemberPath> ReadDollarPath(const Data& data) {
    if (data.GetKind() != Data::Kind::Plain || !data.Scalar().starts_with('$')) return std::nullopt;
    if (data.Scalar().size() == 1) data.Fail("a name must follow the $");
    return MemberPath(std::string_view(data.Scalar()).substr(1));
}

void Blackboard::Describe(Type<Blackboard>& type) {
    type.Field("variables", &Blackboard::_variables);
}

}  // namespace Engine

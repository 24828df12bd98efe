#pragma once

#include <span>

#include "engine/core/Codec.h"

namespace Engine {

class SceneObject;

/// The object itself, or the object of a component; empty for anything else.
Ref<SceneObject> SceneObjectOf(const Ref<Object>& object);
/// The object itself when it is what is wanted, else its scene object or the first such component on that.
Detail::Link FindRelated(const Ref<Object>& object, WantedType wanted);

/// Names joined by dots that lead from a value to one of its members, as in `Label.text`. Each is a described property
/// (in any case), a property of a component's object, the class of a component on that object, or the `count` of a
/// list. Every use throws when the path leads nowhere.
class MemberPath {
public:
    MemberPath() = default;
    explicit MemberPath(std::string_view text);

    bool IsEmpty() const { return _names.empty(); }
    const std::string& Head() const { return _names.front(); }
    MemberPath Tail() const;
    std::string ToString() const;

    Value Get(Value from) const;
    void Set(const Value& from, const Value& value) const;
    /// The last name is that of a described operation.
    Value Call(const Value& from, std::span<const Value> arguments) const;

    enum class Use { Get, Set, Call };
    /// The type at its end, as far as it can be known beforehand. Throws where it is certain that the use would.
    ValueType Check(ValueType from, Use use) const;

private:
    Value HolderOfLast(Value from) const;

    std::vector<std::string> _names;
};

/// A path from a node's agent, which is checked as it is read.
template <MemberPath::Use kUse>
struct AgentPath : MemberPath {
    using MemberPath::MemberPath;
};

namespace Detail {
void CheckAgentPath(const MemberPath& path, MemberPath::Use use, const Data& data);
}

template <MemberPath::Use kUse>
struct Codec<AgentPath<kUse>> : AssignedCodec<AgentPath<kUse>> {
    static void Read(AgentPath<kUse>& path, const Data& data, ContentReader& reader) {
        path = AgentPath<kUse>(data.AsText());
        if (reader.IsChecking()) Detail::CheckAgentPath(path, kUse, data);
    }
};

}  // namespace Engine

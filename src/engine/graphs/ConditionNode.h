#pragma once

#include "engine/graphs/GraphNode.h"

namespace Engine {

/// A node that answers true or false. It is enabled for as long as something watches it, so it can listen for events
/// between checks. Its `Describe` lists only its own parameters.
class ConditionNode : public TreeNode {
public:
    void Enable();
    /// Enables it if need be. It stays enabled until it is reset.
    bool Check();

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() = 0;

private:
    Status Execute() final { return StatusOf(Check()); }
    void OnReset() final;

    bool _isEnabled = false;
};

template <class T>
using ConditionNodeOn = NodeOn<T, ConditionNode>;

/// `Name`, `Name: {parameters}`, `$flag`, or a list, all of which must hold.
template <>
struct Codec<Owned<ConditionNode>> {
    static void Read(Owned<ConditionNode>& node, const Data& data, ContentReader& reader);
    static void Copy(Owned<ConditionNode>& to, const Owned<ConditionNode>& from, CopyMap& copies);
};

}  // namespace Engine

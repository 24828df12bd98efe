/*
 * Declares graph nodes for saved preferences, which share a key and its per-player switch through
 * the `PreferenceNode` template. The template's parameter is the kind of node, so the same key
 * handling serves actions and conditions.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"

namespace VEK::Pelora {

/// A node about one key of the save store.
template <class Node>
class PreferenceNode : public Node {
public:
    static void Describe(Type<PreferenceNode>& type) {
        type.Field("InKey", &PreferenceNode::InKey)
            .Field("IsKeyOnlyForThisPlayer", &PreferenceNode::IsKeyOnlyForThisPlayer);
    }

    Parameter<std::string> InKey;
    // On by default, so a key that is common to all players has to switch it off.
    Parameter<bool> IsKeyOnlyForThisPlayer{true};

protected:
    std::string Key() const;
    std::string KeyInfo() const;
};

/// Fails, and writes nothing, when the key is absent.
class GetPreferenceIntValueNode : public PreferenceNode<ActionNode> {
public:
    static void Describe(Type<GetPreferenceIntValueNode>& type);
    std::string Info() const override;

    Output<int> OutKeyValue;

private:
    void OnExecute() override;
};

// Ends in success whether or not the key existed before.
class SetPreferenceIntValueNode : public PreferenceNode<ActionNode> {
public:
    static void Describe(Type<SetPreferenceIntValueNode>& type);
    std::string Info() const override;

    Parameter<int> InValue;

private:
    void OnExecute() override;
};

// Adds no parameters of its own, so the inherited `Describe` covers it.
class HasPreferenceKeyNode : public PreferenceNode<ConditionNode> {
public:
    std::string Info() const override;

private:
    bool OnCheck() override;
};

}  // namespace VEK::Pelora

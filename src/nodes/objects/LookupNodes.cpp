/*
 * Graph actions that look something up, in the hierarchy under a scene object or in a dictionary,
 * and store the find in an output. Each one finishes within the OnExecute call that started it and
 * reports through EndAction whether there was a find. The hierarchy lookups write their output
 * before they end, also on a miss, while the dictionary lookup writes only on a hit.
 */
#include <algorithm>
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/Blackboard.h"
#include "nodes/NodeFamilies.h"
#include "nodes/api/ComponentClass.h"

namespace VEK::Pelora::NodeGraph {
namespace {

class GetAllBlackboardsInChildrenNode : public ActionNodeOn<SceneObject> {
public:
    // Pairs a name with the member it stands for. The two are separate, so renaming the member
    // alone leaves the name given to the registry as it was.
    static void Describe(Type<GetAllBlackboardsInChildrenNode>& type) {
        type.Field("OutBlackboards", &GetAllBlackboardsInChildrenNode::OutBlackboards);
    }
    std::string Info() const override {
        return fmt::format("{} = {}.GetComponentsInChildren<Blackboard>()", OutBlackboards, AgentInfo());
    }

    Output<std::vector<Ref<Blackboard>>> OutBlackboards;

private:
    void OnExecute() override {
        const auto found = Agent()->GetComponentsInChildren<Blackboard>();
        // An empty result is passed on as well, so the output is refilled before the action fails.
        OutBlackboards.Refill(found);
        EndAction(!found.empty());
    }
};

class GetBlackboardInChildrenNode : public ActionNode {
public:
    static void Describe(Type<GetBlackboardInChildrenNode>& type) {
        type.Field("InSceneObject", &GetBlackboardInChildrenNode::InSceneObject)
            .Field("OutBackboard", &GetBlackboardInChildrenNode::OutBackboard);
    }
    std::string Info() const override {
        return fmt::format("{} = {}.GetComponentInChildren<Blackboard>()", OutBackboard, InSceneObject);
    }

    Parameter<Ref<SceneObject>> InSceneObject;
    Output<Ref<Blackboard>> OutBackboard;

private:
    void OnExecute() override {
        const auto found = InSceneObject->GetComponentInChildren<Blackboard>();
        // Set before the check, so that after a miss the output holds null and not the blackboard
        // of an earlier run.
        OutBackboard.Set(found);
        EndAction(found != nullptr);
    }
};

class GetComponentInChildrenNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<GetComponentInChildrenNode>& type) {
        type.Field("type", &GetComponentInChildrenNode::type)
            .Field("OutComponent", &GetComponentInChildrenNode::OutComponent);
    }
    std::string Info() const override { return fmt::format("Get {} as {}", type.Name(), OutComponent); }

    // The class to look for is data of the node, so the search goes through FindIn and not through
    // a template argument as in the blackboard lookups.
    ComponentClass type;
    Output<Ref<Component>> OutComponent;

private:
    void OnExecute() override {
        const Ref<Component> found = type.FindIn(*Agent());
        OutComponent.Set(found);
        EndAction(found != nullptr);
    }
};

class TryGetDictionaryElementNode : public ActionNode {
public:
    static void Describe(Type<TryGetDictionaryElementNode>& type) {
        type.Field("dictionary", &TryGetDictionaryElementNode::dictionary)
            .Field("key", &TryGetDictionaryElementNode::key)
            .Field("saveAs", &TryGetDictionaryElementNode::saveAs);
    }
    std::string Info() const override { return fmt::format("{} = {}.TryGetValue({})", saveAs, dictionary, key); }

    Parameter<SharedDictionary> dictionary;
    Parameter<std::string> key;
    Output<Value> saveAs;

private:
    void OnExecute() override {
        const SharedDictionary entries = dictionary.Get();
        // A missing dictionary is treated like a missing key: the action fails and `saveAs` is
        // left alone.
        if (!entries) return EndAction(false);
        // A linear search that compares the key, wrapped in a Value, with the first half of the
        // entries; the first match wins. With the entries (a, 1) and (b, 2), the key b stops at
        // the second entry and `saveAs` receives 2.
        const auto found = std::ranges::find(*entries, Value(key.Get()), &ValueDictionary::value_type::first);
        if (found == entries->end()) return EndAction(false);
        saveAs.Set(found->second);
        EndAction(true);
    }
};

}  // namespace

void RegisterLookupNodes(TypeRegistry& types) {
    types.Add<GetAllBlackboardsInChildrenNode, GetBlackboardInChildrenNode, GetComponentInChildrenNode,
              TryGetDictionaryElementNode>();
}

}  // namespace VEK::Pelora::NodeGraph

#pragma once

#include "engine/graphs/ActionNode.h"
#include "engine/graphs/GraphOwner.h"
#include "farming/api/InteractableId.h"
#include "farming/api/MonoGraphProvider.h"

namespace VEK::Pelora {

/// Fails when no spot is selected, as does the next.
class GetSelectedInteractableNode : public ActionNode {
public:
    static void Describe(Type<GetSelectedInteractableNode>& type);

    Output<int> OutSelectedId;

private:
    void OnExecute() override;
};

class DeselectAnyInteractableSpotNode : public ActionNode {
    void OnExecute() override;
};

class InteractableIdToIntNode : public ActionNode {
public:
    static void Describe(Type<InteractableIdToIntNode>& type);
    std::string Info() const override;

    Parameter<Ref<InteractableId>> InInteractableId;
    Output<int> OutId;

private:
    void OnExecute() override;
};

/// Fails when the scene has no spot of that id.
class FindInteractableTransformNode : public ActionNode {
public:
    static void Describe(Type<FindInteractableTransformNode>& type);
    std::string Info() const override;

    Parameter<Ref<InteractableId>> InInteractableId;
    Output<Ref<SceneObject>> OutTransform;

private:
    void OnExecute() override;
};

/// Fails unless the object's provider has a graph for that purpose.
class FindGraphOwnerOnObjectNode : public ActionNode {
public:
    static void Describe(Type<FindGraphOwnerOnObjectNode>& type);

    Parameter<Ref<SceneObject>> InSceneObjectToSearch;
    Parameter<MonoGraphProvider::ProvideGraphWhen> InPurposeGraph;
    Parameter<bool> InIncludeSearchChildren;
    Output<Ref<GraphOwner>> OutFoundGraphOwner;

private:
    void OnExecute() override;
};

/// Taps on a spot that is switched off reach the ground behind it.
class ActivateEveryInteractableNode : public ActionNode {
public:
    static void Describe(Type<ActivateEveryInteractableNode>& type);
    std::string Info() const override;

    Parameter<bool> InShouldDeactivate;

private:
    void OnExecute() override;
};

class ActivateTempInteractableNode : public ActionNode {
public:
    static void Describe(Type<ActivateTempInteractableNode>& type);
    std::string Info() const override;

    Parameter<std::vector<Ref<InteractableId>>> InSpot;
    Parameter<bool> InShouldActivate{true};

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora

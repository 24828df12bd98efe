/*
 * Declares action nodes for graphs: inputs are Parameter fields, results are Output fields, and
 * the work is done in a private OnExecuteAsync whose task tells success from failure.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

/// Loads a template. It fails without a log line.
class LoadSceneObjectByGuidNode : public ActionNode {
public:
    static void Describe(Type<LoadSceneObjectByGuidNode>& type);
    std::string Info() const override;

    Parameter<std::string> InGuidToLoad;
    Output<Ref<SceneObject>> OutSceneObject;

private:
    Task<bool> OnExecuteAsync() override;
};

namespace Balancing {

// Goes from a resource id to the guid of its icon; the image itself is not loaded.
class GetResourceIconGuid : public ActionNode {
public:
    static void Describe(Type<GetResourceIconGuid>& type);
    std::string Info() const override;

    Parameter<int> InResourceId;
    Output<std::string> OutImageGuid;

private:
    Task<bool> OnExecuteAsync() override;
};

// Awaits twice: first the resource of the id, then the localization key of its name.
class GetResourceNameLocaKey : public ActionNode {
public:
    static void Describe(Type<GetResourceNameLocaKey>& type);

    Parameter<int> InResourceId;
    Output<Ref<LocalizationKey>> OutNameLocalizationKey;

private:
    Task<bool> OnExecuteAsync() override;
};

}  // namespace Balancing
}  // namespace VEK::Pelora

#include "app/api/Extensions.h"

#include "engine/entities/Conversion.h"

namespace VEK::Pelora {

std::string SceneObjectExtensions::GetNameWithHierarchy(const SceneObject& sceneObject) {
    const Ref<SceneObject> parent = sceneObject.Parent();
    return (parent ? GetNameWithHierarchy(*parent) + " --> " : "") + sceneObject.Name();
}

void BehaviourExtensions::DestroyParentSceneObject(const Component& component) {
    component.GetSceneObject()->Destroy();
}

void BehaviourExtensions::DestroyBasedOnConversionMode(Component& component) {
    if (ConversionKeepsObject(component)) component.DestroyNow();
}

}  // namespace VEK::Pelora

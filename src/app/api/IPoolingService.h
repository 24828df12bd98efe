#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Reusable copies of templates, one pool for each.
class IPoolingService : public Interface {
public:
    /// An active copy, placed like the template relative to `expectedParent`; empty without a template.
    virtual Ref<SceneObject> GetOrCreateObject(const Ref<SceneObject>& templateObject,
                                               const Ref<SceneObject>& expectedParent = nullptr) = 0;
    /// False when the template is missing or has a pool already.
    virtual bool CreatePoolForTemplate(const Ref<SceneObject>& templateObject, int initialCapacity) = 0;
    /// Without a template the instance is destroyed.
    virtual void RecycleObject(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& instanceToRecycle) = 0;

    /// The same by a component of the template and of the copy.
    template <std::derived_from<Component> M>
    Ref<M> GetOrCreateObject(const Ref<M>& typedTemplate, const Ref<SceneObject>& expectedParent = nullptr) {
        const Ref<SceneObject> copy =
            typedTemplate ? GetOrCreateObject(typedTemplate->GetSceneObject(), expectedParent) : nullptr;
        if (!copy) return nullptr;
        const Ref<M> component = copy->GetComponent<M>();
        if (!component) RecycleObject(typedTemplate->GetSceneObject(), copy);
        return component;
    }

    template <std::derived_from<Component> M>
    void RecycleObject(const Ref<M>& typedTemplate, const Ref<M>& instanceToRecycle) {
        if (!instanceToRecycle) return;
        RecycleObject(typedTemplate ? typedTemplate->GetSceneObject() : nullptr, instanceToRecycle->GetSceneObject());
    }
};

}  // namespace VEK::Pelora

#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class IPoolingService;

/// On a pooled model: the way back to its pool.
class SceneObjectToEcsLink : public Component {
public:
    /// Destroys the object when it was not made from a template.
    void TryRecycle(const Ref<IPoolingService>& poolingService);

    Ref<SceneObject> SourceTemplate;
};

}  // namespace VEK::Pelora

#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class CameraRig;
}

namespace VEK::Pelora {

/// The developer command that forces a rig by name.
class VirtualCameraSwitcher : public Component {
public:
    static void Describe(Type<VirtualCameraSwitcher>& type);

    void AddCheats();
    void RemoveCheats();

    /// A name that no rig has only releases the rig forced before.
    void SetCamera(const std::string& cameraName);
    std::vector<std::string> SetCameraAutocomplete() const;

private:
    Ref<CameraRig> _lastCamera;
    int _lastCameraPriority = 0;
};

}  // namespace VEK::Pelora

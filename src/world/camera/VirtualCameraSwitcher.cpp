/*
 * Lets a developer look through a chosen camera rig by name from the console. SetCamera raises the
 * named rig's priority to the top and remembers the old one, so that the next call can give it
 * back.
 */
#include "world/camera/VirtualCameraSwitcher.h"

#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

void VirtualCameraSwitcher::Describe(Type<VirtualCameraSwitcher>& type) {
    type.Operation("AddCheats", &VirtualCameraSwitcher::AddCheats)
        .Operation("RemoveCheats", &VirtualCameraSwitcher::RemoveCheats);
}

void VirtualCameraSwitcher::AddCheats() {
    Global<Console>()
        .Register("SetCamera", this, &VirtualCameraSwitcher::SetCamera, "Looks through the camera rig of that name")
        .CompleteWith({this, &VirtualCameraSwitcher::SetCameraAutocomplete});
}

void VirtualCameraSwitcher::RemoveCheats() {
    Global<Console>().Unregister("SetCamera");
}

void VirtualCameraSwitcher::SetCamera(const std::string& cameraName) {
    // The old rig is released before the search; otherwise forcing the same rig twice would save
    // the raised priority as its own.
    if (const auto forced = std::exchange(_lastCamera, nullptr)) forced->SetPriority(_lastCameraPriority);
    for (const Ref<CameraRig>& rig : Scenes::Get().FindComponents<CameraRig>()) {
        if (rig->Name() != cameraName) continue;
        _lastCamera = rig;
        _lastCameraPriority = rig->Priority();
        // No int is larger, so no other rig can outrank it.
        rig->SetPriority(std::numeric_limits<int>::max());
    }
}

std::vector<std::string> VirtualCameraSwitcher::SetCameraAutocomplete() const {
    std::vector<std::string> names;
    for (const Ref<CameraRig>& rig : Scenes::Get().FindComponents<CameraRig>()) names.push_back(rig->Name());
    return names;
}

}  // namespace VEK::Pelora

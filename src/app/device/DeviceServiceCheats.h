/*
 * Declares a component that can add a console command on creation and keeps the command's argument
 * under a fixed key.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class DeviceServiceCheats : public Component {
public:
    static constexpr const char* kBypassDeviceIdKey = "BypassDeviceId";

    void AddCheats();
    void BypassDeviceId(int shouldBypassWhenNonZero);

private:
    void OnCreated() override;
};

}  // namespace VEK::Pelora

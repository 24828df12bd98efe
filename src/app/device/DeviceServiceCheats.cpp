/*
 * Registers a console command, if the client was launched with a console, that writes its number
 * to the save service.
 */
#include "app/device/DeviceServiceCheats.h"

#include "app/api/ISaveService.h"
#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"

namespace VEK::Pelora {

void DeviceServiceCheats::OnCreated() {
    if (Global<LaunchOptions>().hasConsole) AddCheats();
}

void DeviceServiceCheats::AddCheats() {
    Global<Console>().Register("BypassDeviceId", this, &DeviceServiceCheats::BypassDeviceId,
                               "Bypass device Id to use a generated device Id");
}

void DeviceServiceCheats::BypassDeviceId(int shouldBypassWhenNonZero) {
    const auto store = Toolbox::Get<ISaveService>();
    // Stored as given, so 5 stays 5 and is not reduced to 1.
    store->SetInt(kBypassDeviceIdKey, shouldBypassWhenNonZero);
    store->Save();
}

}  // namespace VEK::Pelora

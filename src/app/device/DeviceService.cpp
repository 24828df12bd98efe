/*
 * Supplies the device identifier and connection type, and installs the service in the toolbox. The
 * debug variant replaces the source of the identifier with a generated one kept per host, and
 * leaves the hashing as it is.
 */
#include "app/device/DeviceService.h"

#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "app/device/DeviceInfoProviders.h"
#include "engine/core/Strings.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Identity.h"
#include "net/api/IServerUrlAddressBookService.h"

namespace VEK::Pelora {

std::string DeviceService::GetStringSha256Hash(const std::string& text) {
    // Hashing an empty text would give an ordinary-looking 64-digit value, so a missing identifier
    // stays recognisably empty.
    return text.empty() ? "" : ToUpperAscii(ToHex(Sha256(text)));
}

std::string DeviceService::GetPlainDeviceUniqueIdentifierWithoutSha256Hash() {
    return DeviceIdentifier();
}

VekTrackingConnectionType DeviceService::GetConnectionType() {
    // Every answer but LocalNetwork counts as mobile.
    return DeviceInfo::ReadReachability() == DeviceInfo::Reachability::LocalNetwork
               ? VekTrackingConnectionType::Wifi
               : VekTrackingConnectionType::Mobile3G;
}

std::string DebugDeviceService::GenerateNewGuid() {
    // A UUID's usual text has 36 characters, 4 of them hyphens, which leaves 32.
    return ReplaceAll(NewUuid(), "-", "").substr(0, kGuidLength);
}

std::string DebugDeviceService::GetDeviceUniqueIdentifierWithoutSha256Hash() {
    const auto store = Toolbox::Get<ISaveService>();
    // The host is part of the key, so each host gets its own identifier, made on first use and
    // read back afterwards.
    const std::string key = kUniqueDeviceIdPrefsKey + Toolbox::Get<IServerUrlAddressBookService>()->FullHostUrl();
    if (store->GetString(key).empty()) store->SetString(key, GenerateNewGuid());
    return store->GetString(key);
}

std::string MonoDeviceServiceInitializer::Initialize() {
    const auto service = MakeOwned<DeviceService>();
    Toolbox::AddTool(service);
    const auto provider = MakeOwned<AndroidDeviceInfoProvider>();
    // Filled before it is handed over, so the service does not give out a half-filled provider.
    // Until then the service, already in the toolbox, has none.
    provider->Initialize();
    service->SetDeviceInfoProvider(provider);
    return "";
}

}  // namespace VEK::Pelora

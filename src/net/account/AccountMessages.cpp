#include "net/account/AccountMessages.h"
#include "app/api/IDeviceService.h"
#include "app/api/ISaveService.h"
#include "app/api/PlatformServices.h"
#include "app/api/Toolbox.h"
#include "net/schema/Wire.h"
#include "presentation/api/ILocaleService.h"
#include "telemetry/api/IAppsFlyerService.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

namespace {

using namespace Protobuf::Account;

// What the server expects of this client, on whatever it runs.
constexpr int kPlatformType = 2;
constexpr int kDeviceType = 4;

template <class TRequest>
TRequest DescribeDevice() {
    TRequest request;
    request.set_clientversion(Toolbox::Get<IApplicationInfoService>()->BuildNumber());
    request.set_platformtype(kPlatformType);
    request.set_devicetype(kDeviceType);
    request.set_country(Toolbox::Get<ILocaleService>()->CountryCode());
    request.set_locale(Toolbox::Get<ILocaleService>()->LanguageCode());
    request.set_trackingid(Toolbox::Get<IDeviceService>()->PlainDeviceUniqueIdentifier());
    return request;
}

}  // namespace

Owned<LoginMessage> LoginMessage::Create() {
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    auto request = DescribeDevice<LoginRequest>();
    request.set_playerid(save->GetLong(keys->KeyForPlayerId()));
    request.set_authtoken(save->GetString(keys->KeyForLoginTokenId()));
    request.set_advertisingid(Toolbox::Get<IAdvertisementService>()->AdvertisementId().value_or(""));
    return MakeOwned<LoginMessage>(std::move(request));
}

void LoginMessage::HandleLoginResponse(const LoginResponse& response) {
    // Stored, an empty answer would replace the account and lose it: the next start would register anew.
    if (response.playerid() <= 0 || response.authtoken().empty())
        throw Protobuf::InvalidMessageException("The login answer names no account");
    Toolbox::Get<IPlayerService>()->SetPlayerId(response.playerid());
    const auto save = Toolbox::Get<ISaveService>();
    save->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId(), response.authtoken());
    save->Save();
}

Owned<RegisterMessage> RegisterMessage::Create() {
    auto request = DescribeDevice<RegisterRequest>();
    request.set_uniquedeviceid(Toolbox::Get<IDeviceService>()->DeviceUniqueIdentifier());
    if (const auto attribution = Toolbox::Get<IAppsFlyerService>()) request.set_appsflyerid(attribution->AppsFlyerId());
    return MakeOwned<RegisterMessage>(std::move(request));
}

}  // namespace VEK::Pelora

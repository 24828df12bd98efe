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

/// The id is stored as a text; a hand-edited file may hold it as an int, which is the same account.
std::int64_t SavedPlayerId(ISaveService& save, const std::string& key) {
    const std::int64_t stored = save.GetLong(key);
    const int asInt = save.GetInt(key, -1);
    return stored == 0 && asInt == save.GetInt(key, 0) ? asInt : stored;
}

}  // namespace

Owned<LoginMessage> LoginMessage::Create() {
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    auto request = DescribeDevice<LoginRequest>();
    request.set_playerid(SavedPlayerId(*save, keys->KeyForPlayerId()));
    request.set_authtoken(save->GetString(keys->KeyForLoginTokenId()));
    request.set_advertisingid(Toolbox::Get<IAdvertisementService>()->AdvertisementId().value_or(""));
    return MakeOwned<LoginMessage>(std::move(request));
}

void LoginMessage::HandleLoginResponse(const LoginResponse& response) {
    // Stored, an empty answer would replace the account and lose it: the next start would register anew.
    if (response.playerid() <= 0 || response.authtoken().empty())
        throw Protobuf::InvalidMessageException("The login answer names no account");
    // The token first, so that the save of the player id stores both: one without the other is no account.
    const auto save = Toolbox::Get<ISaveService>();
    save->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId(), response.authtoken());
    Toolbox::Get<IPlayerService>()->SetPlayerId(response.playerid());
    save->Save();
}

Owned<RegisterMessage> RegisterMessage::Create() {
    auto request = DescribeDevice<RegisterRequest>();
    request.set_uniquedeviceid(Toolbox::Get<IDeviceService>()->DeviceUniqueIdentifier());
    if (const auto attribution = Toolbox::Get<IAppsFlyerService>()) request.set_appsflyerid(attribution->AppsFlyerId());
    return MakeOwned<RegisterMessage>(std::move(request));
}

}  // namespace VEK::Pelora

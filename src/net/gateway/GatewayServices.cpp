/*
 * Asks the gateway which environment this build belongs to and turns the answer into a verdict and
 * a server address book. The HTTP answer is first read into a plain record, and then its
 * environment name picks one of the two books given at construction. A result that is not valid
 * goes through the shared handler, which shows one reason and ends the client.
 */
#include "net/gateway/GatewayServices.h"
#include "app/api/IErrorService.h"
#include "app/api/PlatformServices.h"
#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/core/Waits.h"
#include "engine/network/Http.h"
#include "engine/network/Network.h"
#include "engine/system/Json.h"

namespace VEK::Pelora {

namespace {

constexpr double kTimeoutSeconds = 10;

struct GatewayResponse {
    std::string environment;
    int minAssetVersion = 0;
    bool maintenance = false;
};

/// An answer is read whatever its status, unless a server fault has left it without an environment.
GatewayResponse ReadGatewayResponse(const HttpResponse& response, const std::string& url) {
    // The conversions stay inside the try block, so a JsonError from them also reaches the caller
    // as a NetworkError that names the URL.
    try {
        const Json record = Json::Parse(response.body);
        if (!record.IsObject()) throw JsonError("The answer is no JSON object");
        // A 404 with a JSON object is still read as an answer, while a 503 whose JSON has no
        // environment fails here.
        if (response.status >= 500 && record["environment"].IsNull())
            throw JsonError("The answer names no environment");
        // The values are matched by position, so their order must follow the members of
        // GatewayResponse.
        return {record["environment"].AsText(), record["minAssetVersion"].AsInt(), record["maintenance"].AsBool()};
    } catch (const JsonError& error) {
        // When the request itself failed, its own error explains more than the parser's complaint
        // about the body.
        throw NetworkError("The gateway check failed for " + url + ": " +
                           (response.Failed() ? response.error : error.what()));
    }
}

// Expects a result that is not valid. The first match wins, so an outdated client on a server
// under maintenance is told that it is outdated.
ErrorDialogProperties ReasonToQuit(const ClientGatewayResult& result) {
    using enum ErrorDialogProperties::ErrorType;
    if (!result.IsClientVersionUpToDate)
        return {.Message = "Client version is outdated", .ErrorTextType = ClientOutdated};
    if (result.IsServerOnMaintenance) return {.Message = "Server is on maintenance", .ErrorTextType = Maintenance};
    return {.Message = "Asset bundles are outdated", .ErrorTextType = AssetsOutdated};
}

}  // namespace

LiveClientGatewayService::LiveClientGatewayService(Owned<ServerUrlAddressBook> masterAddressBook,
                                                   Owned<ServerUrlAddressBook> stagingAddressBook,
                                                   Ref<ClientGatewayUrlAddressBook> clientGatewayUrlAddressBook)
    : _masterAddressBook(std::move(masterAddressBook)),
      _stagingAddressBook(std::move(stagingAddressBook)),
      _clientGatewayUrlAddressBook(std::move(clientGatewayUrlAddressBook)),
      _buildNumber(Toolbox::Get<IApplicationInfoService>()->BuildNumber()) {}

Task<ClientGatewayResult> LiveClientGatewayService::CheckGatewayResultAsync() {
    const std::string url = _clientGatewayUrlAddressBook->GetCheckUrl(_buildNumber);
    const GatewayResponse response = ReadGatewayResponse(co_await HttpGetAsync(url, kTimeoutSeconds), url);
    // Stays empty for any name other than the two below, and an empty book is what marks the
    // client as outdated.
    Owned<ServerUrlAddressBook> book;
    if (response.environment == kApprovalEnvironment) book = _stagingAddressBook;
    if (response.environment == kProductionEnvironment) book = _masterAddressBook;
    co_return {.IsClientVersionUpToDate = static_cast<bool>(book),
               .IsServerOnMaintenance = response.maintenance,
               .IsAssetVersionUpToDate = true,
               .AddressBook = book};
}

Task<bool> LiveClientGatewayService::CanHandleGatewayResultSharedAsync(ClientGatewayResult result) {
    if (result.IsValid()) co_return true;
    // Awaited before Quit, so the error handling completes before the shutdown is requested.
    co_await Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<LiveClientGatewayService>(ReasonToQuit(result));
    Application::Get().Quit(1);
    while (true) co_await Delay(100000);  // nothing after the check may run while the client shuts down
}

}  // namespace VEK::Pelora

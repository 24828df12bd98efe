/*
 * Chooses the game server at start-up. One step adds the service that will hold the address; the
 * next builds the gateway service from the configured books, asks the gateway, and stores the
 * server that it names. The first has to run before the second, and both before the connection is
 * opened.
 */
#include "net/gateway/GatewayInitializers.h"
#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "engine/core/Global.h"
#include "net/gateway/GatewayServices.h"

namespace VEK::Pelora {

namespace {

// A server URL given at launch takes the place of the master and the staging book alike, so
// whichever the gateway picks leads to that server.
Owned<ServerUrlAddressBook> UnlessReplacedAtLaunch(const Ref<ServerUrlAddressBook>& book) {
    const std::string& url = Global<LaunchOptions>().serverUrl;
    return url.empty() ? Owned(book) : ServerUrlAddressBook::FromUrl(url);
}

}  // namespace

std::string MonoServerUrlAddressBookInitializer::Initialize() {
    Toolbox::AddTool(MakeOwned<ServerUrlAddressBookService>());
    return "";
}

void MonoServerSelectionInitializer::Describe(Type<MonoServerSelectionInitializer>& type) {
    using T = MonoServerSelectionInitializer;
    type.Field("_masterAddressBook", &T::_masterAddressBook)
        .Field("_stagingAddressBook", &T::_stagingAddressBook)
        .Field("_clientGatewayUrlAddressBook", &T::_clientGatewayUrlAddressBook)
        .Field("_serverSelectionDialogTemplate", &T::_serverSelectionDialogTemplate);
}

Task<std::string> MonoServerSelectionInitializer::InitializeAsync() {
    const auto gateway =
        MakeOwned<LiveClientGatewayService>(UnlessReplacedAtLaunch(_masterAddressBook),
                                            UnlessReplacedAtLaunch(_stagingAddressBook), _clientGatewayUrlAddressBook);
    // Awaited before the gateway is added as a tool: if the check throws, neither the gateway nor
    // an address is published.
    const Owned<ServerUrlAddressBook> book = co_await CheckClientGatewayAsync(gateway);
    Toolbox::AddTool(gateway);
    // Finds the object that MonoServerUrlAddressBookInitializer has added.
    Toolbox::Get<IServerUrlAddressBookSetter>()->SetAddressBook(book);
    co_return "";
}

Task<Owned<ServerUrlAddressBook>> MonoServerSelectionInitializer::CheckClientGatewayAsync(
    Ref<IClientGatewayService> clientGatewayService) {
    const ClientGatewayResult result = co_await clientGatewayService->CheckGatewayResultAsync();
    if (!result.IsValid() && !co_await clientGatewayService->CanHandleGatewayResultAsync(result)) {
        throw std::runtime_error("Client gateway failed");
    }
    co_return result.AddressBook;
}

}  // namespace VEK::Pelora

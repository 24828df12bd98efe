/*
 * Builds the URLs of the game server and of the gateway from stored parts. A server book comes
 * from an asset, from separate values or from a URL that is taken apart and put together again in
 * the same form; the gateway book lets a launch option replace its stored URL.
 */
#include "net/gateway/AddressBooks.h"
#include <fmt/core.h>
#include "app/api/LaunchOptions.h"
#include "engine/core/Global.h"
#include "engine/network/WebSocketUrl.h"

namespace VEK::Pelora {

void ServerUrlAddressBook::Describe(Type<ServerUrlAddressBook>& type) {
    type.Field("_host", &ServerUrlAddressBook::_host)
        .Field("_port", &ServerUrlAddressBook::_port)
        .Field("_endpoint", &ServerUrlAddressBook::_endpoint);
}

Owned<ServerUrlAddressBook> ServerUrlAddressBook::Create(std::string host, int port, std::string endpoint) {
    auto book = MakeOwned<ServerUrlAddressBook>();
    book->_host = std::move(host);
    book->_port = port;
    book->_endpoint = std::move(endpoint);
    return book;
}

Owned<ServerUrlAddressBook> ServerUrlAddressBook::FromUrl(const std::string& url) {
    const WebSocketUrl parts = WebSocketUrl::Parse(url);
    // A colon in the host can only come from an IPv6 address. It needs its brackets back, or the
    // port appended later could not be told from the address.
    const bool isIPv6 = parts.host.find(':') != std::string::npos;
    return Create((parts.isSecure ? "wss://" : "ws://") + (isIPv6 ? "[" + parts.host + "]" : parts.host), parts.port,
                  parts.target);
}

std::string ServerUrlAddressBook::HostUrl() const {
    // Port 443 and endpoint "/ws" append ":443/ws" to the host, which brings its own scheme.
    return fmt::format("{0}:{1}{2}", _host, _port, _endpoint);
}

void ClientGatewayUrlAddressBook::Describe(Type<ClientGatewayUrlAddressBook>& type) {
    using T = ClientGatewayUrlAddressBook;
    type.Field("_url", &T::_url)
        .Field("_gameId", &T::_gameId)
        .Field("_ios", &T::_ios)
        .Field("_android", &T::_android)
        .Field("_standalone", &T::_standalone)
        .Field("_testOutput", &T::_testOutput)
        .Field("_didSucceed", &T::_didSucceed);
}

std::string ClientGatewayUrlAddressBook::GatewayUrl() const {
    const std::string& url = Global<LaunchOptions>().gatewayUrl;
    return url.empty() ? _url : url;
}

// For client version 12 and the default game id and platform, the path is
// "/get/gameId/51/platform/android/clientVersion/12".
std::string ClientGatewayUrlAddressBook::GetCheckUrl(int clientVersion) const {
    return fmt::format("{0}/get/gameId/{1}/platform/{2}/clientVersion/{3}", GatewayUrl(), _gameId, GetPlatform(),
                       clientVersion);
}

}  // namespace VEK::Pelora

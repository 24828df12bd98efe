/*
 * Holds the addresses that a connection needs: data assets for the game server and the gateway,
 * and the service that hands out the chosen server. The choice is made once the gateway has
 * answered and is stored through the setter interface; the network code then reads the URL through
 * the reading interface of the same object.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "net/api/IClientGatewayAddress.h"
#include "net/api/IServerUrlAddressBookService.h"

namespace VEK::Pelora {

/// Where one game server is.
class ServerUrlAddressBook final : public DataAsset {
public:
    static void Describe(Type<ServerUrlAddressBook>& type);
    static Owned<ServerUrlAddressBook> Create(std::string host, int port, std::string endpoint);
    /// Throws unless it is an absolute ws or wss URL.
    static Owned<ServerUrlAddressBook> FromUrl(const std::string& url);

    /// With its scheme.
    const std::string& Host() const { return _host; }
    /// The whole URL.
    std::string HostUrl() const;

private:
    // Includes the scheme, and the brackets of an IPv6 address, since HostUrl() puts only the port
    // and the endpoint behind it.
    std::string _host;
    int _port = 0;
    // Follows the port without a separator, so a path has to begin with its own slash.
    std::string _endpoint;
};

/// Where the gateway is.
class ClientGatewayUrlAddressBook final : public DataAsset, public IClientGatewayAddress {
public:
    static void Describe(Type<ClientGatewayUrlAddressBook>& type);

    std::string GatewayUrl() const override;
    std::string GetCheckUrl(int clientVersion) const;
    /// The same on every platform.
    const std::string& GetPlatform() const { return _android; }

private:
    // Stored without a slash at the end, because GetCheckUrl() adds one. Unused while a launch
    // option names another gateway.
    std::string _url;
    int _gameId = 51;
    std::string _ios = "ios";
    std::string _android = "android";
    std::string _standalone = "standalone";
    std::string _testOutput;
    bool _didSucceed = false;
};

class IServerUrlAddressBookSetter : public Interface {
public:
    virtual void SetAddressBook(Owned<ServerUrlAddressBook> serverUrlAddressBook) = 0;
};

class ServerUrlAddressBookService final : public Object,
                                          public IServerUrlAddressBookService,
                                          public IServerUrlAddressBookSetter {
public:
    void SetAddressBook(Owned<ServerUrlAddressBook> serverUrlAddressBook) override {
        _serverUrlAddressBook = std::move(serverUrlAddressBook);
    }
    std::string FullHostUrl() const override { return _serverUrlAddressBook->HostUrl(); }
    std::string HostUrl() const override { return _serverUrlAddressBook->Host(); }

private:
    // Null until SetAddressBook() is called. Both getters dereference it unchecked, so the server
    // has to be chosen before anything asks for a URL.
    Owned<ServerUrlAddressBook> _serverUrlAddressBook;
};

}  // namespace VEK::Pelora

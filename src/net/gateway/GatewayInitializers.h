#pragma once

#include "app/api/Initializers.h"
#include "net/gateway/IClientGatewayService.h"

namespace VEK::Pelora {

/// Registers the holder of the server's address, still empty.
class MonoServerUrlAddressBookInitializer final : public SyncInitializer {
public:
    std::string Initialize() override;
    std::string Description() const override { return "IServerUrlAddressBookService & IServerUrlAddressBookSetter"; }
};

/// Asks the gateway and selects the server that it names.
class MonoServerSelectionInitializer final : public AsyncInitializer {
public:
    static void Describe(Type<MonoServerSelectionInitializer>& type);
    static Task<Owned<ServerUrlAddressBook>> CheckClientGatewayAsync(Ref<IClientGatewayService> clientGatewayService);

    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "Server selection"; }

private:
    Ref<ServerUrlAddressBook> _masterAddressBook;
    Ref<ServerUrlAddressBook> _stagingAddressBook;
    Ref<ClientGatewayUrlAddressBook> _clientGatewayUrlAddressBook;
    std::string _serverSelectionDialogTemplate;
};

}  // namespace VEK::Pelora

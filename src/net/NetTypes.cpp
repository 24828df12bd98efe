/*
 * Enters the networking types in the registry the caller passes: first the connection service with
 * its initializer and reconnect event, then the address books and server selection, and last the
 * certificate mappings, which are a data asset.
 */
#include "net/api/NetTypes.h"
#include "engine/core/TypeRegistry.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "net/certificates/SSLCertificatesMappings.h"
#include "net/connection/MonoNetworkInitializer.h"
#include "net/connection/NetworkService.h"
#include "net/gateway/GatewayInitializers.h"
#include "net/gateway/ServerSelectionDialog.h"

namespace VEK::Pelora {

void RegisterNetTypes(TypeRegistry& types) {
    types.Add<NetworkService, MonoNetworkInitializer, NetworkReconnectedEvent>();
    types.Add<ServerUrlAddressBook, ClientGatewayUrlAddressBook, MonoServerUrlAddressBookInitializer,
              MonoServerSelectionInitializer, ServerSelectionDialog>();
    types.Add<SSLCertificatesMappings>();
}

}  // namespace VEK::Pelora

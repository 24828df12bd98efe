#pragma once

#include "net/gateway/IClientGatewayService.h"

namespace VEK::Pelora {

class LiveClientGatewayService final : public Object, public IClientGatewayService {
public:
    static constexpr const char* kApprovalEnvironment = "approval";
    static constexpr const char* kProductionEnvironment = "production";
    /// The gateway's own word; any unknown environment means the same.
    static constexpr const char* kOutdatedEnvironment = "outdated";

    LiveClientGatewayService(Owned<ServerUrlAddressBook> masterAddressBook,
                             Owned<ServerUrlAddressBook> stagingAddressBook,
                             Ref<ClientGatewayUrlAddressBook> clientGatewayUrlAddressBook);

    /// True for a valid result. Otherwise it tells the player why, quits with exit code 1 and never completes.
    static Task<bool> CanHandleGatewayResultSharedAsync(ClientGatewayResult result);

    Task<ClientGatewayResult> CheckGatewayResultAsync() override;
    Task<bool> CanHandleGatewayResultAsync(ClientGatewayResult result) override {
        return CanHandleGatewayResultSharedAsync(std::move(result));
    }

private:
    Owned<ServerUrlAddressBook> _masterAddressBook;
    Owned<ServerUrlAddressBook> _stagingAddressBook;
    Ref<ClientGatewayUrlAddressBook> _clientGatewayUrlAddressBook;
    int _buildNumber;
};

/// Asks nobody, and always allows the one server that it was given.
class DevelopmentClientGatewayService final : public Object, public IClientGatewayService {
public:
    explicit DevelopmentClientGatewayService(Owned<ServerUrlAddressBook> serverUrlAddressBook)
        : _expectedResult{.IsClientVersionUpToDate = true,
                          .IsAssetVersionUpToDate = true,
                          .AddressBook = std::move(serverUrlAddressBook)} {}

    Task<ClientGatewayResult> CheckGatewayResultAsync() override { return CompletedTask(_expectedResult); }
    Task<bool> CanHandleGatewayResultAsync(ClientGatewayResult result) override {
        return LiveClientGatewayService::CanHandleGatewayResultSharedAsync(std::move(result));
    }

private:
    ClientGatewayResult _expectedResult;
};

}  // namespace VEK::Pelora

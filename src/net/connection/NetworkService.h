#pragma once

#include "engine/scene/Component.h"
#include "net/api/INetworkServiceStarter.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/connection/NetworkSender.h"
#include "net/connection/ReconnectionAwaiter.h"

namespace VEK::Pelora {

/// The one way to the game server. It starts the connection, logs in, and mends the connection when it breaks;
/// meanwhile requests wait behind a spinner.
class NetworkService final : public Component,
                             public ISendNetworkMessage,
                             public ISendAndForgetNetworkMessage,
                             public INetworkServiceStarter {
public:
    static void Describe(Type<NetworkService>& type);

    /// Asks the gateway first, but keeps to `host` whatever server that names.
    Task<> ConnectAsync(std::string host) override;
    Task<WireMessage> SendAsync(Owned<IAnyNetworkMessage> message) override;
    void Disconnect() override;
    void SendAndForgetNetworkMessage(Owned<IAnyNetworkMessage> message) override;

    Task<std::string> InitializeAsync(Ref<IClientGatewayService> service,
                                      Ref<IServerUrlAddressBookService> urlAddressBookService) override;
    std::int64_t TimeForLastConnectionInMs() const override;

    WebSocketState State() const;
    /// A failure is logged, and leaves requests waiting.
    Task<> ForceReconnect();

private:
    enum class DisplaySpinnerOption { ShouldDisplaySpinner, ShouldReconnectSilently };

    /// Marks a running connect or reconnect for as long as it exists.
    class AttemptingToReconnect;

    void ReplaceSender();
    Task<> OpenSocketAsync(std::string host);
    Task<> SendAndLogAsync(Owned<IAnyNetworkMessage> message);
    Task<> OnError(std::string reason);
    Task<> TryReconnectFromErrorAsync(std::string message, DisplaySpinnerOption displaySpinnerOption);
    Task<> ReconnectAsync();
    Task<> DispatchReconnectionEventDelayed();

    std::string _spinnerDialogTemplateRef;
    float _secondsUntilDisconnection = 10;

    std::string _hostUrl;
    int _messagePendingResponseCount = 0;
    Owned<NetworkSender> _sender;
    const Owned<ReconnectionAwaiter> _reconnectionAwaiter = MakeOwned<ReconnectionAwaiter>();
    bool _isAttemptingToReconnect = false;
    Ref<IClientGatewayService> _clientGatewayService;
    std::optional<std::int64_t> _connectStartMicroseconds;
    std::optional<std::int64_t> _connectEndMicroseconds;
    /// Failed reconnects in a row.
    int _reconnectionCount = 0;
};

}  // namespace VEK::Pelora

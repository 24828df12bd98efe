#pragma once

#include "app/api/Pelora.h"
#include "net/api/ANetworkMessage.h"
#include "net/schema/account/Login.pb.h"
#include "net/schema/account/Register.pb.h"

namespace VEK::Pelora {

/// Identifies a device that has an account, by its saved player id and token.
class LoginMessage final : public ANetworkMessage<Protobuf::Account::LoginRequest, Protobuf::Account::LoginResponse> {
public:
    explicit LoginMessage(Protobuf::Account::LoginRequest request) : _request(std::move(request)) {}
    static Owned<LoginMessage> Create();

    /// Keeps the player id and the token for the next login.
    static void HandleLoginResponse(const Protobuf::Account::LoginResponse& response);

    CommandCode CommandId() const override { return CommandCode::Login; }
    Protobuf::Account::LoginRequest Request() const override { return _request; }

private:
    void HandleResponse(const ResponseType& response, int) override { HandleLoginResponse(response); }

    Protobuf::Account::LoginRequest _request;
};

/// Asks for a new account, and is answered like a login.
class RegisterMessage final
    : public ANetworkMessage<Protobuf::Account::RegisterRequest, Protobuf::Account::LoginResponse> {
public:
    explicit RegisterMessage(Protobuf::Account::RegisterRequest request) : _request(std::move(request)) {}
    static Owned<RegisterMessage> Create();

    CommandCode CommandId() const override { return CommandCode::Register; }
    Protobuf::Account::RegisterRequest Request() const override { return _request; }

private:
    void HandleResponse(const ResponseType& response, int) override { LoginMessage::HandleLoginResponse(response); }

    Protobuf::Account::RegisterRequest _request;
};

}  // namespace VEK::Pelora

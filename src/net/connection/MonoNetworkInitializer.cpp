#include "net/connection/MonoNetworkInitializer.h"
#include "app/api/IErrorService.h"
#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "net/api/INetworkServiceStarter.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "net/api/NetworkException.h"
#include "net/gateway/IClientGatewayService.h"

namespace VEK::Pelora {

namespace {

void ForgetAccount() {
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    // The token first: deleting it keeps the account aside as it is, id and all. One that cannot be kept stays whole.
    save->DeleteKey(keys->KeyForLoginTokenId());
    if (save->HasKey(keys->KeyForLoginTokenId())) return;
    save->DeleteKey(keys->KeyForPlayerId());
    save->Save();
}

}  // namespace

Task<std::string> MonoNetworkInitializer::InitializeAsync() {
    using enum ErrorDialogProperties::ErrorType;
    const auto starter = Toolbox::Get<ISendNetworkMessage>().As<INetworkServiceStarter>();
    if (!starter) co_return "ISendNetworkMessage was not INetworkServiceStarter";

    while (true) {
        ErrorDialogProperties question;
        try {
            co_await starter->InitializeAsync(Toolbox::Get<IClientGatewayService>(),
                                              Toolbox::Get<IServerUrlAddressBookService>());
            co_return "";
        } catch (const NetworkException& refusal) {
            question = {
                .Message = refusal.ReadableMessage(),
                .ErrorTextType = refusal.CodeOfStatus() == StatusCode::AccessDenied ? AccountNotFound : Reconnect};
        }
        // Left open, the refused connection would try to mend itself behind the dialog.
        starter.As<ISendNetworkMessage>()->Disconnect();
        const bool isConfirmed =
            co_await Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<MonoNetworkInitializer>(question);
        if (isConfirmed && question.ErrorTextType == AccountNotFound) ForgetAccount();
    }
}

}  // namespace VEK::Pelora

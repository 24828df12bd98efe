#pragma once

#include "app/api/IErrorService.h"
#include "app/api/Toolbox.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "server/Server.h"
#include "support/game/ServiceTest.h"

namespace Testing {

/// Stands in for the player at error dialogs: it notes each question and keeps it open until `Confirm`.
class ErrorQuestions final : public Engine::Object, public VEK::Pelora::IErrorService {
public:
    bool IsOpen() const { return _open.has_value(); }
    void Confirm() { Answer(true); }
    /// False is what the player's answer is when no dialog could be shown.
    void Answer(bool answer) { std::exchange(_open, std::nullopt).value().SetResult(answer); }

    std::vector<VEK::Pelora::ErrorDialogProperties> asked;

private:
    Engine::Task<bool> AskAsync(VEK::Pelora::ErrorDialogProperties properties) override {
        asked.push_back(std::move(properties));
        return _open.emplace().GetTask();
    }
    void ShowFatalError(std::string text) override { ADD_FAILURE() << text; }

    std::optional<Engine::CompletionSource<bool>> _open;
};

/// The connection, the sample's tables and the mirrors of profile, items, stickers and quests against the local server,
/// with no scene and no views.
class ConnectedTest : public ServiceTest {
public:
    ConnectedTest();
    ~ConnectedTest() override;

    /// The gateway check, then connect and register or log in, as at every start.
    Engine::Task<std::string> StartNetwork();
    void LogIn() { EXPECT_EQ(Await(StartNetwork()), ""); }

    template <class TMessage>
    auto Send(const Engine::Owned<TMessage>& message) {
        return VEK::Pelora::Toolbox::Get<VEK::Pelora::ISendNetworkMessage>()->SendNetworkMessageAsync(message);
    }

    VEK::Pelora::LocalServer::Server server;
    const Engine::Owned<ErrorQuestions> questions = Engine::MakeOwned<ErrorQuestions>();
};

}  // namespace Testing

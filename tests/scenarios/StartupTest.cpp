#include <gmock/gmock.h>

#include <filesystem>

#include "app/api/IErrorService.h"
#include "app/api/ISaveService.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/game/GameTest.h"

namespace {

using namespace VEK::Pelora;
using testing::HasSubstr;
using testing::Not;
using ErrorType = ErrorDialogProperties::ErrorType;

struct StartupTest : Testing::GameTest {
    /// Far enough for the dialogs and texts to be there.
    void StartUntilLogin() {
        StartClient();
        WaitFor("the login", [this] { return server.SocketCount() > 0; });
    }

    static Task<bool> Ask(const std::string& message, ErrorType type) {
        return Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<StartupTest>(
            {.Message = message, .ErrorTextType = type});
    }

    void Press(const std::string& button) {
        RunFor(0.5f);
        hands.Click(button);
        RunFor(0.5f);
    }
};

TEST_F(StartupTest, ShowsTheSplashAndAFillingBarWhileTheStepsRun) {
    server.WithholdAnswer(Protobuf::CommandCode::Register);
    StartUntilLogin();
    RunFor(1);
    const float filled = UiRect::Of(WaitForObject("LoadingBar/Fill"))->AnchorMax().x;
    EXPECT_GT(filled, 0.1f);
    EXPECT_LT(filled, 0.9f) << "the login is still open";
    Photograph("splash");
}

TEST_F(StartupTest, TheLoginTokenIsInNoFileAndNoLogLine) {
    EnterGame();
    Application::Get().NotifyQuit();
    const std::string token =
        Toolbox::Get<ISaveService>()->GetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId());
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(LogText(), Not(HasSubstr(token)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_EQ(ReadFile(file.path()).value_or("").find(token), std::string::npos) << file.path();
    }
}

TEST_F(StartupTest, WithTheContentServerDownItEndsInTheFallbackDialog) {
    launch.contentUrl = "http://127.0.0.1:1";
    StartClient();
    WaitForText("Failed downloading bundle");
    RunFor(1);
    Photograph("content-server-down");
    Press("AcceptButton");
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("Failed downloading bundle Android"));
}

TEST_F(StartupTest, AFailingStepEndsTheClientOnlyAfterThePress) {
    server.WithholdAnswer(Protobuf::CommandCode::Register);
    StartUntilLogin();
    Spawn("{StartupInitializer: , TestAsyncInitializer: {isFailing: true}}");
    WaitForText("TestAsyncInitializer failed");
    RunFor(1);
    Photograph("fatal-error");
    EXPECT_FALSE(Application::Get().ExitCode());
    Press("MessageButton");
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("isFailing"));
}

TEST_F(StartupTest, WithEveryBundleMissingTheFallbackDialogStillWorks) {
    std::filesystem::create_directories(folder.Path("bare"));
    std::filesystem::copy(options.appFolder + "/BuiltIn", folder.Path("bare"));
    options.appFolder = folder.Path("bare");
    server.OverrideHttp("/content/", LocalServer::HttpAnswer{.status = 404});
    StartClient();
    WaitForText("Exit");
    RunFor(1);
    Photograph("fallback-error");
    Press("AcceptButton");
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("Failed downloading bundle"));
}

TEST_F(StartupTest, AQuestionWhoseDialogGoesAwayIsAskedAgain) {
    server.WithholdAnswer(Protobuf::CommandCode::Register);
    StartUntilLogin();
    const Task<bool> first = Ask("first question", ErrorType::Reconnect);
    WaitForText("first question");
    Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
    EXPECT_FALSE(IsShown("first question"));
    WaitForText("first question");

    const Task<bool> second = Ask("second question", ErrorType::Retry);
    WaitForText("second question");
    Press("MessageButton");
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(IsShown("first question"));
    Press("MessageButton");
    EXPECT_TRUE(first.Result());
}

TEST_F(StartupTest, WhenNoDialogCanBeShownTheCanvasesComeBack) {
    StartClient();
    Step();
    const Ref<SceneObject> service = Spawn("MonoErrorService:");
    EXPECT_FALSE(Await(service->GetComponent<IErrorService>()->OnRecoverableErrorAsync<StartupTest>({})));
    EXPECT_TRUE(WaitForObject("Splash")->GetComponent<Canvas>()->IsEnabled());
    EXPECT_THAT(TakeErrors(), HasSubstr("MonoFallbackErrorDialog is missing"));
}

}  // namespace

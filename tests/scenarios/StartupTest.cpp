/*
 * Follows the client from its first frame to the running game and checks what the player sees on
 * the way: splash, loading bar, questions and fatal errors. Tests of the early stages withhold the
 * answer to Register, which holds the client at the login while they look around. Questions are
 * asked through Ask, which returns a task that Press then answers by clicking the dialog's button.
 * Tests of the fallback dialog spawn an error service of their own with settings that lead to no
 * dialog. The last test goes through the toolbox and compares each listed service with the class
 * and the way of registration expected of it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/IDeviceService.h"
#include "app/api/IErrorService.h"
#include "app/api/IEventsDispatcher.h"
#include "app/api/IPoolingService.h"
#include "app/api/ISaveService.h"
#include "app/api/ITimeService.h"
#include "app/api/IUpdateService.h"
#include "app/api/PlatformServices.h"
#include "app/errors/MonoFallbackErrorDialog.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/api/IDuringConversationChangesService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/journal/IJournalService.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IGatheringService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IRequirementService.h"
#include "farming/api/IResourceSortingService.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/ITreasureService.h"
#include "farming/minigame/IMinigameService.h"
#include "net/api/INetworkServiceStarter.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "net/gateway/AddressBooks.h"
#include "net/gateway/IClientGatewayService.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocaleService.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/ISoundMappingService.h"
#include "presentation/api/ITooltipService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/IWorldTextService.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "telemetry/api/IAppsFlyerService.h"
#include "telemetry/api/IVekTrackingService.h"
#include "telemetry/log/ILogTrackingService.h"
#include "telemetry/records/TrackingDataProviders.h"
#include "tutorial/steps/ITutorialService.h"
#include "world/api/ICharacterPositionSyncService.h"
#include "world/api/IGameCalendarService.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/destinations/DestinationPointerService.h"
#include "world/entities/ConvertEntityService.h"

namespace {

using namespace VEK::Pelora;
using testing::HasSubstr;
using testing::Not;
using ErrorType = ErrorDialogProperties::ErrorType;

struct StartupTest : Testing::GameTest {
    /// Far enough for the dialogs and texts to be there.
    void StartUntilLogin() {
        StartClient();
        // An open socket shows that the client has got as far as talking to the server. It does
        // not mean that the login was answered.
        WaitFor("the login", [this] { return server.SocketCount() > 0; });
    }

    // Returns the task without waiting for it, since the answer depends on a button that the test
    // has yet to press.
    static Task<bool> Ask(const std::string& message, ErrorType type) {
        return Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<StartupTest>(
            {.Message = message, .ErrorTextType = type});
    }

    void Press(const std::string& button) {
        // Gives the dialog time to settle before the click, and the client time to react before
        // the caller checks the result.
        RunFor(0.5f);
        hands.Click(button);
        RunFor(0.5f);
    }
};

TEST_F(StartupTest, ShowsTheSplashAndAFillingBarWhileTheStepsRun) {
    // Has to be set before the start. With Register unanswered the steps cannot finish, so the bar
    // stands still somewhere between its ends.
    server.WithholdAnswer(Protobuf::CommandCode::Register);
    StartUntilLogin();
    RunFor(1);
    // The bar fills by moving its right anchor, so the x of AnchorMax is the filled share from 0
    // to 1.
    const float filled = UiRect::Of(WaitForObject("LoadingBar/Fill"))->AnchorMax().x;
    EXPECT_GT(filled, 0.1f);
    EXPECT_LT(filled, 0.9f) << "the login is still open";
    Photograph("splash");
}

TEST_F(StartupTest, TheLoginTokenIsInNoFileAndNoLogLine) {
    EnterGame();
    // Quitting comes before the search, so that files written on the way out are looked through as
    // well.
    Application::Get().NotifyQuit();
    const std::string token =
        Toolbox::Get<ISaveService>()->GetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId());
    // An empty token would make the search meaningless, because an empty string is found in every
    // text.
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(LogText(), Not(HasSubstr(token)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        // The iterator also yields folders. What cannot be read as a file counts as empty text and
        // so cannot contain the token.
        EXPECT_EQ(ReadFile(file.path()).value_or("").find(token), std::string::npos) << file.path();
    }
}

TEST_F(StartupTest, WithTheContentServerDownItEndsInTheFallbackDialogInTheSystemsLanguage) {
    launch.contentUrl = "http://127.0.0.1:1";
    // Kept in a named variable so that the language stays set for the rest of the test, and set
    // before the start so that the client sees it from its first frame.
    const auto german = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    StartClient();
    WaitForText("Failed downloading bundle Android from http://127.0.0.1:1/Android/Android");
    // This is the first sentence of the explanation. The whole text is compared in the test of the
    // languages.
    EXPECT_TRUE(IsShown("Das Spiel konnte nicht laden, was es von seinem Server braucht."));
    RunFor(1);
    Photograph("content-server-down");
    Press("AcceptButton");
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("Failed downloading bundle Android"));
}

TEST_F(StartupTest, EnterPressesTheFallbackDialogsButton) {
    launch.contentUrl = "http://127.0.0.1:1";
    StartClient();
    WaitForObject("FallbackErrorDialog/AcceptButton");
    RunFor(1);
    EXPECT_FALSE(Application::Get().ExitCode());
    // The key must do what a click on the button does, so nothing is clicked in this test.
    hands.Stroke(Key::Enter);
    RunFor(0.5f);
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    TakeErrors();
}

TEST_F(StartupTest, AFailingStepEndsTheClientOnlyAfterThePress) {
    server.WithholdAnswer(Protobuf::CommandCode::Register);
    StartUntilLogin();
    // Runs a second set of steps, with one that fails, while the client's own start still waits
    // for its login. The error therefore comes from the spawned step and not from the server.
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
    // The new app folder receives BuiltIn and nothing else, while the server answers 404 for the
    // content. The client is left without bundles from either side, and the fallback dialog has to
    // do with what is built in. The folder is created first, as the copy would otherwise take the
    // name "bare" itself.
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
    // Closes the dialogs without a press, so the question has no answer yet. Its task must stay
    // open and its dialog must come back.
    Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
    EXPECT_FALSE(IsShown("first question"));
    WaitForText("first question");

    const Task<bool> second = Ask("second question", ErrorType::Retry);
    WaitForText("second question");
    // Both questions are open now and the newer one lies on top. This press answers the second
    // alone, and the next one reaches the first.
    Press("MessageButton");
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(IsShown("first question"));
    Press("MessageButton");
    EXPECT_TRUE(first.Result());
}

/// What an open dialog says, where it says it: "" for a part that is not shown.
std::string Said(const std::string& part) {
    const Ref<SceneObject> shown = Testing::Hands::Find(part);
    return shown ? shown->GetComponent<Label>()->Text() : "";
}

TEST_F(StartupTest, EachKindOfQuestionHasItsTitleExplanationAndButton) {
    EnterGame();
    const std::string oops = "Something went wrong", quit = "Quit";
    struct Question {
        ErrorType type;
        std::string title, content, details, button;
    };
    // A kind with an explanation of its own shows that as content and moves the message to the
    // details. A kind without one shows the message as content and leaves the details empty. The
    // value 9 has no name in the enum and covers the general case, with the common title and an
    // "OK" button.
    const Question questions[] = {
        {ErrorType::Retry, oops, "the reason", "", "Try again"},
        {ErrorType::Reconnect, oops, "The connection to the server was lost.", "the reason", "Reconnect"},
        {ErrorType::Exit, oops, "the reason", "", quit},
        {ErrorType::AccountNotFound, "Game not found",
         "The server does not know the game that was saved on this device.", "the reason", "Start a new game"},
        {ErrorType::ClientOutdated, oops, "This version of Pelora is out of date. Please install the latest one.",
         "the reason", quit},
        {ErrorType::Maintenance, "Back soon", "The server is being looked after. Please come back a little later.",
         "the reason", quit},
        {ErrorType::AssetsOutdated, oops, "New content is waiting. Please start the game again.", "the reason", quit},
        {static_cast<ErrorType>(9), oops, "the reason", "", "OK"},
    };
    for (const Question& question : questions) {
        const Task<bool> answer = Ask("the reason", question.type);
        WaitForObject("MessageButton");
        RunFor(0.5f);
        // Comparing the four parts as one list makes a failure print the whole dialog and not just
        // the first part that differs.
        EXPECT_EQ((std::vector{Said("MessageDialog/Title"), Said("MessageDialog/Description"),
                               Said("MessageDialog/Details"), Said("MessageButton/Caption")}),
                  (std::vector{question.title, question.content, question.details, question.button}))
            << static_cast<int>(question.type);
        if (question.type == ErrorType::Maintenance) Photograph("question-maintenance");
        Press("MessageButton");
        EXPECT_TRUE(answer.IsCompleted() && answer.Result()) << static_cast<int>(question.type);
        // The next round waits for an object of the same name, and would find the old button if
        // this dialog were still closing.
        WaitFor("the dialog to close", [] { return !Testing::Hands::Find("MessageButton"); });
    }
    // Even the kinds whose button says "Quit" leave the client running. The dialog just answers
    // true, and quitting is left to whoever asked.
    EXPECT_FALSE(Application::Get().ExitCode());
}

TEST_F(StartupTest, AFatalErrorSaysWhatWentWrongAfterItsContextAndStaysUntilTheClientQuits) {
    // The content is the additional message followed by " - " and the exception's text. With an
    // empty message it therefore begins with the separator, as in " - the reason".
    for (const auto& [additional, content] :
         {std::pair{"", " - the reason"}, {"While sowing", "While sowing - the reason"}}) {
        // Each round needs a new client, because the press in the round before has ended the old
        // one with exit code 1.
        EnterGame();
        Toolbox::Get<IErrorService>()->OnFatalError<StartupTest>(
            std::make_exception_ptr(std::runtime_error("the reason")), additional);
        WaitForObject("MessageButton");
        RunFor(0.5f);
        // The type of the expected list is spelled out because its parts are plain C strings,
        // which would otherwise make a vector of pointers that does not compare with the strings
        // on the left.
        EXPECT_EQ((std::vector{Said("MessageDialog/Title"), Said("MessageDialog/Description"),
                               Said("MessageDialog/Details"), Said("MessageButton/Caption")}),
                  (std::vector<std::string>{"Something went wrong", content, "", "Quit"}));
        EXPECT_FALSE(Application::Get().ExitCode()) << "not before the press";
        Press("MessageButton");
        EXPECT_EQ(Application::Get().ExitCode(), 1);
        EXPECT_TRUE(Testing::Hands::Find("MessageButton")) << "the dialog stays until the client has quit";
        EXPECT_THAT(TakeErrors(), HasSubstr("the reason"));
    }
}

TEST_F(StartupTest, WithoutItsDialogAQuestionIsAskedPlainlyByTheNameOfItsKind) {
    EnterGame();
    // The reference to the message dialog leads nowhere, so a question has to go to the fallback
    // template. The test asks this spawned service directly and leaves the one in the toolbox
    // alone.
    const Ref<SceneObject> service =
        Spawn("MonoErrorService: {_messageDialogRef: no-such-dialog, _fallbackTemplate: ui/dialogs/fallback}");
    // Takes down which canvases are enabled, so that the state before a question can be compared
    // with the state after it.
    const auto enabledCanvases = [] {
        std::vector<std::pair<Canvas*, bool>> canvases;
        for (const Ref<Canvas>& canvas : Scenes::Get().FindComponents<Canvas>()) {
            // The fallback dialog's own canvas comes and goes with the question, and would make
            // the two lists differ.
            if (!canvas->GetSceneObject()->GetComponentInParent<MonoFallbackErrorDialog>())
                canvases.emplace_back(canvas.Get(), canvas->IsEnabled());
        }
        return canvases;
    };
    const auto before = enabledCanvases();
    const Ref<Canvas> hud = WaitForObject("XpBar")->GetComponentInParent<Canvas>();
    // Without this the check that the HUD is hidden during a question could pass on a canvas that
    // was off all along.
    ASSERT_TRUE(hud->IsEnabled());
    // With no texts to look up, the button shows the name of the kind. For the value 9, which has
    // no name, it shows the number.
    for (const auto& [type, label] : {std::pair{ErrorType::Retry, "Retry"},
                                      {ErrorType::Reconnect, "Reconnect"},
                                      {ErrorType::Exit, "Exit"},
                                      {ErrorType::AccountNotFound, "AccountNotFound"},
                                      {ErrorType::ClientOutdated, "ClientOutdated"},
                                      {ErrorType::Maintenance, "Maintenance"},
                                      {ErrorType::AssetsOutdated, "AssetsOutdated"},
                                      {static_cast<ErrorType>(9), "9"}}) {
        const Task<bool> answer = service->GetComponent<IErrorService>()->OnRecoverableErrorAsync<StartupTest>(
            {.Message = "the reason", .ErrorTextType = type});
        WaitForObject("FallbackErrorDialog/AcceptButton");
        EXPECT_FALSE(hud->IsEnabled()) << label;
        EXPECT_EQ(Said("FallbackErrorDialog/Message"), "the reason") << label;
        EXPECT_EQ(Said("FallbackErrorDialog/AcceptButton"), label);
        RunFor(0.5f);
        if (type == ErrorType::Reconnect) Photograph("question-without-its-dialog");
        Press("AcceptButton");
        EXPECT_TRUE(answer.IsCompleted() && answer.Result()) << label;
        EXPECT_FALSE(Scenes::Get().FindObject("FallbackErrorDialog")) << label;
        // Covers canvases that were disabled beforehand too: hiding and restoring must not switch
        // them on.
        EXPECT_EQ(enabledCanvases(), before) << label;
    }
    EXPECT_FALSE(Application::Get().ExitCode());
}

TEST_F(StartupTest, TheFallbackDialogExplainsInTheSystemsLanguageAboveTheMessage) {
    const std::string english =
        "The game could not load what it needs from its server. Check the connection to the internet, then try again.";
    const std::string german =
        "Das Spiel konnte nicht laden, was es von seinem Server braucht. Prüfe die Verbindung "
        "zum Internet und versuche es dann noch einmal.";
    StartClient();
    // A single frame is enough here, as the spawned service is asked directly and needs no login
    // or loaded game.
    Step();
    const Ref<SceneObject> service =
        Spawn("MonoErrorService: {_messageDialogRef: no-such-dialog, _fallbackTemplate: ui/dialogs/fallback}");
    // LC_MESSAGES and LANG count only where LC_ALL is unset; a language the dialog lacks gets its first explanation.
    const struct {
        // An empty value counts as unset. In the first row LC_ALL is German and beats the "C" of
        // the other two, and in the fourth "C.UTF-8" beats two German values and gives English.
        // The variants de_AT, de_DE and de_CH all lead to the same German text, since the language
        // alone decides. French has no text of its own and gets the English one.
        std::string all, messages, lang, explanation;
    } settings[] = {
        {"de_AT.UTF-8", "C", "C", german},
        {"", "de_DE.UTF-8", "en_GB.UTF-8", german},
        {"", "", "de_CH", german},
        {"C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", english},
        {"", "", "", english},
        {"fr_FR.UTF-8", "", "", english},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.all + "|" + setting.messages + "|" + setting.lang);
        // The three guards last for one round, so the next row does not inherit their values.
        const auto all = Testing::WithEnvironment("LC_ALL", setting.all);
        const auto messages = Testing::WithEnvironment("LC_MESSAGES", setting.messages);
        const auto lang = Testing::WithEnvironment("LANG", setting.lang);
        // The same service answers for each row, so the language has to be looked up for every
        // question and cannot be kept from the first.
        const Task<bool> answer = service->GetComponent<IErrorService>()->OnRecoverableErrorAsync<StartupTest>(
            {.Message = "the reason", .ErrorTextType = ErrorType::Reconnect});
        const Ref<SceneObject> button = WaitForObject("FallbackErrorDialog/AcceptButton");
        RunFor(0.5f);
        EXPECT_EQ((std::vector{Said("FallbackErrorDialog/Explanation"), Said("FallbackErrorDialog/Message"),
                               Said("FallbackErrorDialog/AcceptButton")}),
                  (std::vector<std::string>{setting.explanation, "the reason", "Reconnect"}));
        EXPECT_TRUE(IsShown(setting.explanation));
        const float explanation = Ui::ScreenPositionOf(Testing::Hands::Find("FallbackErrorDialog/Explanation"))->y;
        const float message = Ui::ScreenPositionOf(Testing::Hands::Find("FallbackErrorDialog/Message"))->y;
        const float press = Ui::ScreenPositionOf(button)->y;
        // The product is positive when the message lies between the explanation and the button,
        // whichever way y grows. Heights of 600, 400 and 200 give 200 * 200, and 200, 400 and 600
        // give -200 * -200. With the message on the outside, as in 600, 200 and 400, it is 400 *
        // -200 and the check fails.
        EXPECT_GT((explanation - message) * (message - press), 0) << "the explanation stands above the message";
        Press("AcceptButton");
        EXPECT_TRUE(answer.IsCompleted() && answer.Result());
    }
}

TEST_F(StartupTest, WhenNoDialogCanBeShownTheCanvasesComeBack) {
    StartClient();
    Step();
    // Spawned without settings, the service has neither a message dialog nor a fallback template
    // to show.
    const Ref<SceneObject> service = Spawn("MonoErrorService:");
    // False tells the caller that the question was not answered. The task has to complete all the
    // same, or a caller awaiting it would hang.
    EXPECT_FALSE(Await(service->GetComponent<IErrorService>()->OnRecoverableErrorAsync<StartupTest>({})));
    // The canvases hidden for the dialog must be enabled again on this path too, or the player
    // would be left with an empty screen.
    EXPECT_TRUE(WaitForObject("Splash")->GetComponent<Canvas>()->IsEnabled());
    EXPECT_THAT(TakeErrors(), HasSubstr("MonoFallbackErrorDialog is missing"));
}

/// How a service comes into the toolbox.
enum class Way { Asset, UnderTheToolbox, ByAStep };

// One row of the table: the interface asked for, the name of the class expected behind it, how it
// got there, and the object that the toolbox gave.
struct Registration {
    std::string service, implementation;
    Way way;
    Ref<Object> found;
};

// Looks the service up by its interface and converts it to Object, so that unrelated interfaces
// fit into one array. The lookup happens while the table is built, so the game must be running by
// then. A service that is not there leaves found empty, which the loop reports by name.
template <class Service>
Registration Registered(std::string implementation, Way way) {
    return {TypeNameOf<Service>(), std::move(implementation), way, Toolbox::Get<Service>().template As<Object>()};
}

TEST_F(StartupTest, EveryServiceIsRegisteredByItsClassInItsWay) {
    // The services that come in by a step are there once the steps have run, so the whole start
    // has to be over before the table is built.
    EnterGame();
    using enum Way;
    // The same class may stand behind several interfaces, as NetworkService does for three of
    // them, and each interface has its own row because it is looked up separately.
    const Registration registrations[] = {
        Registered<IAdvertisementService>("AdvertisementService", Asset),
        Registered<IApplicationInfoService>("ScriptableApplicationInfoService", Asset),
        Registered<IAppsFlyerService>("AppsFlyerService", Asset),
        Registered<IAssetsLoader>("ScriptableAssetsLoader", Asset),
        Registered<IAssetsLoaderCache>("ScriptableAssetsLoader", Asset),
        Registered<Balancing::IBalancingService>("BalancingService", Asset),
        Registered<IBuildingService>("BuildingService", Asset),
        Registered<IConversationService>("ConversationService", Asset),
        Registered<IConvertEntityService>("ConvertEntityService", Asset),
        Registered<IDestinationPointerService>("DestinationPointerService", Asset),
        Registered<IDuringConversationChangesService>("DuringConversationChangesService", Asset),
        Registered<IFirebaseService>("FirebaseService", Asset),
        Registered<IFloatingTextService>("FloatingTextService", Asset),
        Registered<IGameCalendarService>("GameCalendarService", Asset),
        Registered<IGatheringService>("GatheringService", Asset),
        Registered<IVekTrackingService>("VekTrackingService", Asset),
        Registered<IInventoryService>("InventoryService", Asset),
        Registered<IJournalService>("JournalService", Asset),
        Registered<ILoadingScreenService>("LoadingScreenService", Asset),
        Registered<ILocalizationService>("LocalizationService", Asset),
        Registered<ILogTrackingService>("GraylogTrackingService", Asset),
        Registered<IPlayerService>("PlayerService", Asset),
        Registered<IQuestService>("QuestService", Asset),
        Registered<IRequirementService>("RequirementService", Asset),
        Registered<IRewardPelletService>("RewardPelletService", Asset),
        Registered<ISceneService>("SceneService", Asset),
        Registered<ISceneSwitchService>("SceneSwitchService", Asset),
        Registered<ISoundMappingService>("SoundMappingService", Asset),
        Registered<IStickerService>("StickerService", Asset),
        Registered<ITimeService>("TimeService", Asset),
        Registered<ITooltipService>("TooltipService", Asset),
        Registered<ITreasureService>("TreasureService", Asset),
        Registered<IUiTemplateLookupService>("UiTemplateLookupService", Asset),
        Registered<IUiServiceNew>("UiServiceNew", Asset),
        Registered<IWorldTextService>("WorldTextService", Asset),

        Registered<IApplicationLifecycleService>("ApplicationLifecycleService", UnderTheToolbox),
        Registered<VEK::SolvaneShared::Sound::IAudioSystem>("MonoAudioService", UnderTheToolbox),
        Registered<IErrorService>("MonoErrorService", UnderTheToolbox),
        Registered<IEventsDispatcher>("MonoEventsDispatcher", UnderTheToolbox),
        Registered<INetworkServiceStarter>("NetworkService", UnderTheToolbox),
        Registered<VEK::NetworkWebSockets::ISendNetworkMessage>("NetworkService", UnderTheToolbox),
        Registered<ISendAndForgetNetworkMessage>("NetworkService", UnderTheToolbox),
        Registered<IPoolingService>("MonoPoolingService", UnderTheToolbox),
        Registered<ITutorialService>("TutorialService", UnderTheToolbox),
        Registered<IUpdateService>("MonoUpdateService", UnderTheToolbox),

        Registered<ICharacterPositionSyncService>("CharacterPositionSyncService", ByAStep),
        Registered<IClientGatewayService>("LiveClientGatewayService", ByAStep),
        Registered<IDeviceService>("DeviceService", ByAStep),
        Registered<ILocaleService>("LocaleServiceImpl", ByAStep),
        Registered<IMinigameService>("MinigameService", ByAStep),
        Registered<IResourceSortingService>("ResourceSortingService", ByAStep),
        Registered<Balancing::IBalancingAssetMappingService>("BalancingAssetMappingService", ByAStep),
        Registered<ISaveKeyService>("SimpleSaveKeyService", ByAStep),
        Registered<ISaveService>("PreferencesSaveService", ByAStep),
        Registered<IServerUrlAddressBookService>("ServerUrlAddressBookService", ByAStep),
        Registered<IServerUrlAddressBookSetter>("ServerUrlAddressBookService", ByAStep),
        Registered<ITrackingDataProviderService>(TypeNameOf<TrackingDataProviderServiceProduction>(), ByAStep),
    };
    // The toolbox is itself reached as a service. Its scene object is the root under which the
    // components of the second group must lie.
    const Ref<SceneObject> toolbox = Toolbox::Get<IToolbox>().As<Component>()->GetSceneObject();
    for (const Registration& each : registrations) {
        // Stops at a missing service, because the next line reads its type name through the
        // reference.
        ASSERT_TRUE(each.found) << each.service;
        EXPECT_EQ(each.found->TypeName(), each.implementation) << each.service;
        // The class name alone does not tell the ways apart, so an asset must also convert to
        // DataAsset, and a component must sit inside the toolbox's object. Rows marked ByAStep are
        // compared by class name alone.
        if (each.way == Way::Asset) EXPECT_TRUE(each.found.As<DataAsset>()) << each.service;
        if (each.way == Way::UnderTheToolbox) {
            const auto component = each.found.As<Component>();
            EXPECT_TRUE(component && component->GetSceneObject()->IsInside(*toolbox)) << each.service;
        }
    }
}

}  // namespace

// Feeds what comes from outside with libFuzzer's bytes. PELORA_FUZZ names the target; see scripts/fuzz.
#include <cstdlib>

#include "app/api/IEventsDispatcher.h"
#include "client/GameTypes.h"
#include "content/loader/AssetBundleManifestCache.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/BundleManifest.h"
#include "engine/system/CompositeFormat.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/TextLayout.h"
#include "farming/api/InventoryInfoMessage.h"
#include "fuzz/FrameInputs.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "net/gateway/IClientGatewayService.h"
#include "support/game/ConnectedTest.h"
#include "support/game/GameTest.h"

namespace {

using namespace VEK::Pelora;
using Protobuf::CommandCode;
using Testing::FrameInput;

/// The client in the village. The first byte says whether the rest is a whole frame, a push, or a successful answer;
/// tests/fuzz/frames holds what the server sent while the chapter was played.
struct Frames : Testing::GameTest {
    Frames() { EnterGame(); }
    void TestBody() override {}

    void Feed(const std::string& input) {
        const std::string bytes = input.substr(input.empty() ? 0 : 1);
        const auto kind = static_cast<FrameInput>(input[0] & 7);
        switch (kind) {
            case FrameInput::QuestTaskPush: server.Push(CommandCode::QuestTaskUpdate, bytes); break;
            case FrameInput::InventoryAnswer:
                server.ForceStatus(CommandCode::InventoryInfo, Protobuf::StatusCode::Ok, bytes);
                Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(InventoryInfoMessage::Create());
                break;
            case FrameInput::SceneAnswer:
            case FrameInput::CalendarAnswer:
                server.ForceStatus(kind == FrameInput::SceneAnswer ? CommandCode::SceneInfo : CommandCode::CalendarInfo,
                                   Protobuf::StatusCode::Ok, bytes);
                Toolbox::Get<IEventsDispatcher>()->SendEvent<NetworkReconnectedEvent>();
                break;
            default: server.SendBinary(bytes);
        }
        // A frame runs the whole client, and one is enough: the server is polled before the client, so a request sent
        // now is answered and the answer handled within it.
        Step();
        if (server.SocketCount() == 0 || ++inputs % 3000 == 0) EnterGame();
    }

    int inputs = 0;
};

struct Gateway : Testing::ConnectedTest {
    Gateway() { LogIn(); }
    void TestBody() override {}

    void Feed(const std::string& input) {
        server.ClearHttpOverrides();
        server.OverrideHttp("/get/", LocalServer::HttpAnswer{input.starts_with(' ') ? 503 : 200, input});
        const auto check = Toolbox::Get<IClientGatewayService>()->CheckGatewayResultAsync();
        if (!RunUntil([&] { return check.IsCompleted(); })) std::abort();
    }
};

/// The bytes are sealed first, or the digest would refuse them all.
struct Bundles : Testing::EngineTest {
    Bundles() { RegisterGameTypes(TypeRegistry::Get()); }
    void TestBody() override {}

    static void Read(const PackedAsset& packed) {
        AssetStore store(AssetStore::Hooks::Skip);
        AssetReader reader(store);
        if (packed.kind == AssetKind::Scene) {
            reader.ReadTrees(packed.data.Items());
        } else if (const auto manifest = reader.ReadAsset(packed).As<BundleManifest>()) {
            const AssetBundleManifestCache cache(*manifest);
            for (const std::string& name : cache.AllAssetBundlesNames)
                cache.GetActiveVariantName(cache.GetCleanAssetBundleName(name), {"a"});
        }
    }

    static void Feed(const std::string& input) {
        Guarded([&] {
            for (const PackedAsset& packed : DecodeBundle(SealBundle(input)).assets) Guarded([&] { Read(packed); });
        });
    }
};

struct Texts : Testing::EngineTest {
    void TestBody() override {}

    static void Feed(const std::string& input) {
        const DefaultTypefaces& typefaces = Global<DefaultTypefaces>();
        const TextLayout layout(RichText::Parse(input, 36), {typefaces.regular, typefaces.bold, 36}, 200);
        layout.CaretX(layout.OffsetNearest(50));
        try {
            FormatComposite(input, {"text", -1234567, 0.5f, 1e300, DateTime::UtcNow()});
        } catch (const FormatError&) {
            return;
        }
    }
};

template <class Target>
void Feed(const std::string& input) {
    static auto* const target = new Target;  // never destroyed: libFuzzer leaves by exit()
    SetPrintedLogLevel(static_cast<LogLevel>(99));
    target->Feed(input);
    target->ForgetLog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static const std::map<std::string, void (*)(const std::string&)> kTargets{
        {"frames", Feed<Frames>}, {"gateway", Feed<Gateway>}, {"bundles", Feed<Bundles>}, {"texts", Feed<Texts>}};
    const char* name = std::getenv("PELORA_FUZZ");
    kTargets.at(name ? name : "frames")(std::string(bytes, size));
    return 0;
}

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <tuple>

#include "app/api/IDeviceService.h"
#include "app/api/Initializers.h"
#include "app/device/DeviceService.h"
#include "app/device/DeviceServiceCheats.h"
#include "app/save/DataAssetSaveService.h"
#include "app/save/PreferencesSaveService.h"
#include "engine/core/Files.h"
#include "engine/input/Screen.h"
#include "engine/system/Culture.h"
#include "engine/system/Preferences.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "pack/Folders.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;
using SaveStoreTest = Testing::ServiceTest;

TEST_F(SaveStoreTest, BothStoresKeepOneTypedValueForEachKey) {
    const auto inMemory = MakeOwned<DataAssetSaveService>();
    for (const Ref<ISaveService>& store : {Toolbox::Get<ISaveService>(), Ref<ISaveService>(inMemory)}) {
        store->SetInt("k", 1);
        EXPECT_EQ(store->GetLong("k", 7), 7);
        store->SetLong("k", -12'000'000'000);
        EXPECT_EQ(store->GetString("k"), "-12000000000");
        EXPECT_EQ(store->GetInt("k", 7), 7);
        EXPECT_FALSE(store->HasKey("K"));
        for (const auto& [text, number] :
             {std::pair{" 42 ", 42}, {"+5", 5}, {"4.2", 7}, {"", 7}, {"99999999999999999999", 7}}) {
            store->SetString("k", text);
            EXPECT_EQ(store->GetLong("k", 7), number) << text;
        }
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("k"));
    }
}

/// Each store the way a caller meets it: the registered one, and one in memory.
std::vector<Ref<ISaveService>> BothStores(const Owned<DataAssetSaveService>& inMemory) {
    return {Toolbox::Get<ISaveService>(), Ref<ISaveService>(inMemory)};
}

TEST_F(SaveStoreTest, AReadGivesItsDefaultForAnAbsentKeyAndForAValueOfAnotherType) {
    using Write = std::function<void(ISaveService&)>;
    // (what was written under "k", what the reads of each type give with the defaults 9, 9.5 and "none")
    const std::vector<std::tuple<const char*, Write, int, float, std::string, std::int64_t>> cases = {
        {"nothing", [](ISaveService&) {}, 9, 9.5f, "none", 9},
        {"int", [](ISaveService& store) { store.SetInt("k", -3); }, -3, 9.5f, "none", 9},
        {"float", [](ISaveService& store) { store.SetFloat("k", 0.25f); }, 9, 0.25f, "none", 9},
        {"text", [](ISaveService& store) { store.SetString("k", "12"); }, 9, 9.5f, "12", 12},
        {"long", [](ISaveService& store) { store.SetLong("k", 12); }, 9, 9.5f, "12", 12},
        {"int over a text", [](ISaveService& store) { store.SetString("k", "12"), store.SetInt("k", 4); }, 4, 9.5f,
         "none", 9},
        {"text over a float", [](ISaveService& store) { store.SetFloat("k", 1), store.SetString("k", ""); }, 9, 9.5f,
         "", 9},
        {"another key", [](ISaveService& store) { store.SetInt("K", 1), store.SetString("k ", "1"); }, 9, 9.5f, "none",
         9},
    };
    const auto inMemory = MakeOwned<DataAssetSaveService>();
    for (const Ref<ISaveService>& store : BothStores(inMemory)) {
        for (const auto& [written, write, number, fraction, text, longNumber] : cases) {
            store->DeleteAll();
            write(*store);
            EXPECT_EQ(store->GetInt("k", 9), number) << written;
            EXPECT_EQ(store->GetFloat("k", 9.5f), fraction) << written;
            EXPECT_EQ(store->GetString("k", "none"), text) << written;
            EXPECT_EQ(store->GetLong("k", 9), longNumber) << written;
            EXPECT_EQ(store->HasKey("k"), written != std::string("nothing") && written != std::string("another key"))
                << written;
            // The one-argument reads default to 0 and an empty text.
            EXPECT_EQ(store->GetInt("k"), number == 9 ? 0 : number) << written;
            EXPECT_EQ(store->GetFloat("k"), fraction == 9.5f ? 0 : fraction) << written;
            EXPECT_EQ(store->GetString("k"), text == "none" ? "" : text) << written;
            EXPECT_EQ(store->GetLong("k"), longNumber == 9 ? 0 : longNumber) << written;
        }
    }
}

TEST_F(SaveStoreTest, ALongIsReadFromWhatItsDecimalTextMayBeAndNothingElse) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max(),
                           kMin = std::numeric_limits<std::int64_t>::min();
    const std::vector<std::pair<std::string, std::int64_t>> texts = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"-5", -5},
        {"+5", 5},
        {" \t42\r\n", 42},
        {"\v42\f", 42},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"9223372036854775808", 1},
        {"-9223372036854775809", 1},
        {"1,000", 1},
        {"1.000", 1},
        {"1 000", 1},
        {"4.", 1},
        {"1e3", 1},
        {"0x1A", 1},
        {"12a", 1},
        {"a12", 1},
        {"--5", 1},
        {"+-5", 1},
        {"- 5", 1},
        {"5-", 1},
        {"  ", 1},
        {"\u00A042", 1},
        {"\uFF14\uFF12", 1},
        {std::string("4\0"
                     "2",
                     3),
         1},
    };
    Culture::SetCurrent(Culture::Named("de-DE"));
    const auto inMemory = MakeOwned<DataAssetSaveService>();
    for (const Ref<ISaveService>& store : BothStores(inMemory)) {
        for (const auto& [text, number] : texts) {
            store->SetString("k", text);
            EXPECT_EQ(store->GetLong("k", 1), number) << '"' << text << '"';
        }
        for (const std::int64_t number :
             {kMin, std::int64_t{-1}, std::int64_t{0}, std::int64_t{12'000'000'000}, kMax}) {
            store->SetLong("k", number);
            EXPECT_EQ(store->GetString("k"), std::to_string(number));
            EXPECT_EQ(store->GetLong("k", 1), number);
        }
    }
}

TEST_F(SaveStoreTest, DeletingRemovesWhatItNamesAndNothingElse) {
    const auto inMemory = MakeOwned<DataAssetSaveService>();
    for (const Ref<ISaveService>& store : BothStores(inMemory)) {
        const auto writeAll = [&] {
            store->SetInt("int", 1);
            store->SetFloat("float", 2);
            store->SetString("text", "3");
            store->SetLong("long", 4);
        };
        writeAll();
        store->DeleteKey("absent");
        store->DeleteKey("Int");
        EXPECT_EQ(store->GetInt("int"), 1);
        EXPECT_EQ(store->GetFloat("float"), 2);
        EXPECT_EQ(store->GetString("text"), "3");
        EXPECT_EQ(store->GetLong("long"), 4);
        for (const char* key : {"int", "float", "text", "long"}) {
            store->DeleteKey(key);
            EXPECT_FALSE(store->HasKey(key)) << key;
        }
        writeAll();
        store->DeleteAll();
        for (const char* key : {"int", "float", "text", "long"}) {
            EXPECT_FALSE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetInt(key, 8), 8) << key;
            EXPECT_EQ(store->GetFloat(key, 8), 8) << key;
            EXPECT_EQ(store->GetString(key, "8"), "8") << key;
            EXPECT_EQ(store->GetLong(key, 8), 8) << key;
        }
    }
}

TEST_F(SaveStoreTest, TheStoreInMemoryHoldsEachKeyInOneListWhereItWasFirstWritten) {
    DataAssetSaveService store;
    EXPECT_TRUE(store.Storage().Strings.empty() && store.Storage().Ints.empty() && store.Storage().Floats.empty());
    store.SetInt("a", 1);
    store.SetInt("Key", 2);
    store.SetInt("key", 3);
    store.SetString("a", "x");
    store.SetInt("Key", 4);
    const auto keysOf = [](const auto& list) {
        std::vector<std::string> keys;
        for (const auto& record : list) keys.push_back(record.Key + "=" + fmt::format("{}", record.Value));
        return keys;
    };
    EXPECT_THAT(keysOf(store.Storage().Ints), testing::ElementsAre("Key=4", "key=3"));
    EXPECT_THAT(keysOf(store.Storage().Strings), testing::ElementsAre("a=x"));
    store.SetFloat("a", 0.5f);
    store.SetString("key", "y");
    EXPECT_THAT(keysOf(store.Storage().Ints), testing::ElementsAre("Key=4"));
    EXPECT_THAT(keysOf(store.Storage().Strings), testing::ElementsAre("key=y"));
    EXPECT_THAT(keysOf(store.Storage().Floats), testing::ElementsAre("a=0.5"));
    ISaveService& saves = store;
    EXPECT_EQ(saves.GetInt("a"), 0);
    EXPECT_EQ(saves.GetString("a"), "");
    store.SetInt("a", 5);
    EXPECT_THAT(keysOf(store.Storage().Ints), testing::ElementsAre("Key=4", "a=5"));
    EXPECT_TRUE(store.Storage().Floats.empty());
}

TEST_F(SaveStoreTest, WhatWasSavedIsReadAfterARestartAsItWasWritten) {
    const std::string token = Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId();
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"", "an empty key"},
        {"quote\"back\\slash", "line\nend\ttab"},
        {"grüße ✓", "日本語 and 😀"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100'000, 'x')},
        {token, "the token"},
    };
    const auto write = [&](ISaveService& store) {
        store.SetInt("int max", std::numeric_limits<int>::max());
        store.SetInt("int min", std::numeric_limits<int>::min());
        store.SetFloat("float small", std::numeric_limits<float>::denorm_min());
        store.SetFloat("float max", std::numeric_limits<float>::max());
        store.SetFloat("float third", 1.0f / 3);
        store.SetLong("long min", std::numeric_limits<std::int64_t>::min());
        for (const auto& [key, text] : texts) store.SetString(key, text);
    };
    const auto read = [&](ISaveService& store) {
        EXPECT_EQ(store.GetInt("int max"), std::numeric_limits<int>::max());
        EXPECT_EQ(store.GetInt("int min"), std::numeric_limits<int>::min());
        EXPECT_EQ(store.GetFloat("float small"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(store.GetFloat("float max"), std::numeric_limits<float>::max());
        EXPECT_EQ(store.GetFloat("float third"), 1.0f / 3);
        EXPECT_EQ(store.GetLong("long min"), std::numeric_limits<std::int64_t>::min());
        for (const auto& [key, text] : texts) EXPECT_EQ(store.GetString(key), text) << key;
    };
    Owned<ISaveService> store = MakeOwned<PreferencesSaveService>();
    write(*store);
    read(*MakeOwned<PreferencesSaveService>());  // it keeps nothing of its own
    store->Save();
    RestartWithServices();
    read(*Toolbox::Get<ISaveService>());

    Toolbox::Get<ISaveService>()->DeleteKey(token);
    Toolbox::Get<ISaveService>()->DeleteKey("int max");
    Toolbox::Get<ISaveService>()->Save();
    RestartWithServices();
    EXPECT_FALSE(Toolbox::Get<ISaveService>()->HasKey(token));
    EXPECT_FALSE(Toolbox::Get<ISaveService>()->HasKey("int max"));
    EXPECT_TRUE(Toolbox::Get<ISaveService>()->HasKey("int min"));

    write(*Toolbox::Get<ISaveService>());
    Toolbox::Get<ISaveService>()->DeleteAll();
    Toolbox::Get<ISaveService>()->Save();
    RestartWithServices();
    for (const char* key : {"int min", "float max", "long min", ""})
        EXPECT_FALSE(Toolbox::Get<ISaveService>()->HasKey(key)) << key;
    EXPECT_FALSE(Toolbox::Get<ISaveService>()->HasKey(token));
}

TEST_F(SaveStoreTest, TheLoginTokenIsInNoFileButAPlainOneFromBeforeIsRead) {
    const std::string key = Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId();
    const Owned<ISaveService> store = MakeOwned<PreferencesSaveService>();
    Global<Preferences>().SetText(key, "old-token");
    EXPECT_EQ(store->GetString(key), "old-token");
    store->SetString(key, "new-token");
    store->Save();

    Pack::Files files;
    Pack::ReadFolder(options.dataFolder, files);
    EXPECT_FALSE(files.empty());
    for (const auto& [name, bytes] : files) EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("-token"))) << name;

    RestartRuntime();
    EXPECT_EQ(store->GetString(key), "new-token");
    store->DeleteKey(key);
    EXPECT_FALSE(store->HasKey(key));
}

TEST_F(SaveStoreTest, TheDeviceHasAHashedIdAndIsATabletAboveSixInches) {
    Global<Screen>().SetCurrentDisplay({.width = 1080, .height = 2340, .dotsPerInch = 440});
    Spawn("MonoDeviceServiceInitializer:")->GetComponent<ISyncInitializer>()->Initialize();
    const auto device = Toolbox::Get<IDeviceService>();
    EXPECT_THAT(device->DeviceUniqueIdentifier(), testing::MatchesRegex("[0-9A-F]{64}"));
    EXPECT_EQ(device->DeviceInfoProvider()->Facts().DeviceType, VekTrackingDeviceType::AndroidPhone);

    Global<Screen>().SetCurrentDisplay({.width = 1080, .height = 2340, .dotsPerInch = 400});
    device->DeviceInfoProvider()->Initialize();
    EXPECT_EQ(device->DeviceInfoProvider()->Facts().DeviceType, VekTrackingDeviceType::AndroidTablet);
}

// The server may have been wrong, so a forgotten account must stay within reach, whatever form its token had.
TEST_F(SaveStoreTest, AForgottenAccountIsKeptAsideWhereverItsTokenWasStored) {
    const std::string playerId = Toolbox::Get<ISaveKeyService>()->KeyForPlayerId();
    const std::string token = Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId();
    const std::string kept = options.dataFolder + "/kept-preferences/preferences.json";
    for (const bool isPlain : {false, true}) {
        for (const bool forgetsAll : {false, true}) {
            SCOPED_TRACE(fmt::format("{} token, {}", isPlain ? "a plain" : "a sealed",
                                     forgetsAll ? "all deleted" : "the account's keys deleted"));
            std::filesystem::remove_all(options.dataFolder + "/kept-preferences");
            const auto store = Toolbox::Get<ISaveService>();
            store->SetLong(playerId, 15);
            if (isPlain) {
                Global<Preferences>().SetText(token, "token-from-before");
            } else {
                store->SetString(token, "token-of-now");
            }
            store->Save();
            RestartWithServices();
            ASSERT_THAT(Toolbox::Get<ISaveService>()->GetString(token), testing::StartsWith("token-"));

            if (forgetsAll) {
                Toolbox::Get<ISaveService>()->DeleteAll();
            } else {
                Toolbox::Get<ISaveService>()->DeleteKey(token);
                Toolbox::Get<ISaveService>()->DeleteKey(playerId);
            }
            Toolbox::Get<ISaveService>()->Save();
            EXPECT_THAT(ReadFile(kept).value_or(""), testing::HasSubstr(token));
            EXPECT_THAT(ReadFile(kept).value_or(""), testing::HasSubstr("15"));
        }
    }
}

// On a full disk nothing can be kept aside, and a token deleted all the same would be gone once there is room again.
TEST_F(SaveStoreTest, ATokenIsNotForgottenWhileItCannotBeKeptAside) {
    const std::string token = Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId();
    const auto store = Toolbox::Get<ISaveService>();
    store->SetString(token, "the only token");
    store->Save();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    const auto ignored = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store->DeleteKey(token);
    store->Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, ignored);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("File too large"));
    store->Save();

    const bool isKept = ReadFile(options.dataFolder + "/kept-preferences/preferences.json").has_value() ||
                        ReadFile(options.dataFolder + "/kept-preferences-2/preferences.json").has_value();
    EXPECT_TRUE(isKept || store->GetString(token) == "the only token");
}

class OneServer final : public Object, public IServerUrlAddressBookService {
public:
    std::string FullHostUrl() const override { return url; }
    std::string HostUrl() const override { return url; }
    std::string url = "ws://first:1/master/client";
};

TEST_F(SaveStoreTest, TheDebugDeviceIdIsGeneratedOncePerServerAndTheBypassFlagIsFlushed) {
    const auto server = MakeOwned<OneServer>();
    Toolbox::AddTool(server);
    DebugDeviceService device;
    const auto stored = [&] { return Toolbox::Get<ISaveService>()->GetString("UniqueDeviceIdPrefsKey" + server->url); };
    const std::string first = device.DeviceUniqueIdentifier();
    EXPECT_THAT(stored(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(first, DeviceService::GetStringSha256Hash(stored()));
    EXPECT_EQ(device.DeviceUniqueIdentifier(), first);
    EXPECT_NE(device.PlainDeviceUniqueIdentifier(), stored());
    server->url = "ws://second:1/master/client";
    EXPECT_NE(device.DeviceUniqueIdentifier(), first);
    EXPECT_THAT(stored(), testing::MatchesRegex("[0-9a-f]{32}"));
    const std::string second = stored();

    // Unflushed, the generated ids go with a crash; the bypass flag is flushed, and takes them along.
    Spawn("DeviceServiceCheats:")->GetComponent<DeviceServiceCheats>()->BypassDeviceId(1);
    RestartWithServices();
    EXPECT_EQ(Toolbox::Get<ISaveService>()->GetInt("BypassDeviceId"), 1);
    EXPECT_EQ(stored(), second);
}

}  // namespace

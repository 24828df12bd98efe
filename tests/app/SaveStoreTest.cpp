#include <gmock/gmock.h>

#include "app/api/IDeviceService.h"
#include "app/api/Initializers.h"
#include "app/save/DataAssetSaveService.h"
#include "app/save/PreferencesSaveService.h"
#include "engine/input/Screen.h"
#include "engine/system/Preferences.h"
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

}  // namespace

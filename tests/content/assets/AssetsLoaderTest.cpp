/*
 * Drives the assets loader against a local HTTP server and checks which bundles it requests, when
 * it waits, what it reports on failure and what it releases. Start() packs the sources, writes
 * them to the served folder and the app folder, and installs the loader. The first load then
 * triggers the actual start, so a test can still change files or server answers after Start().
 * Requested() lists the requests since its last call, and FailureOf() runs frames until a task
 * ends. The server outlives a restart of the services, and so do the sources and the count of
 * requests seen.
 */
#include <gmock/gmock.h>

#include "content/api/IAssetsLoader.h"
#include "content/loader/BundledAssetsDownloader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "pack/Bundling.h"
#include "pack/Folders.h"
#include "server/Server.h"
#include "support/game/ServiceTest.h"
#include "support/server/SampleTables.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// The real loader against the local server, which starts on the sample's tables and then serves a few small bundles.
class Loader : public Testing::ServiceTest {
protected:
    Loader() {
        // The server is polled from the frame loop, so client and server take turns and a task
        // moves on only while the test runs frames.
        beforeFrame = [this] { server.Poll(); };
    }

    // The extra text goes inside the loader's config map. It has to be called again after
    // RestartWithServices(), which leaves the toolbox without the loader.
    void Start(const std::string& moreConfig = "") {
        // Packs the sources as they are now, so a change made before Start() reaches the served
        // bundles.
        const Pack::PackedFiles packed = Pack::PackContent(sources);
        Pack::WriteFolder(folder.Path("served"), packed.content);
        Pack::WriteFolder(options.appFolder, packed.app);
        AddServiceAsset("{asset: ScriptableAssetsLoader, _loader: {_config: {AssetBundlesServerUrl: '" +
                        server.ContentUrl() + "', " + moreConfig + "}}}");
    }

    template <class T = TextAsset>
    static Task<Ref<T>> Fetch(const std::string& name) {
        // Returns at once with a running task. Several calls in a row therefore overlap, and the
        // caller has to await them.
        return Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<T>(GuidOf(name));
    }

    template <class T>
    std::string FailureOf(const Task<T>& task) {
        // Also serves tasks that have already ended, so the failure of one task can be asked for
        // more than once.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return MessageOf(task.Failure());
    }

    /// The files asked for since the last call.
    std::vector<std::string> Requested() {
        std::vector<std::string> names;
        for (; _requestsSeen < server.HttpRequests().size(); ++_requestsSeen) {
            // Keeps just the last part of the path: a target ending in "/Android/hay" is listed as
            // "hay".
            names.push_back(Split(server.HttpRequests()[_requestsSeen].target, '/').back());
        }
        return names;
    }

    // Called while the server member is being built, so the tables are in place when the server
    // starts. They are copied because Start() later writes bundles into the same folder, and the
    // shared sample must stay as it is.
    std::string WithTables() {
        std::filesystem::copy(Testing::PackedSampleTables(), folder.Path("served"),
                              std::filesystem::copy_options::recursive);
        return folder.Path("served");
    }

    // An object whose variables refer to other assets, which makes its bundle depend on the
    // bundles of those assets.
    static std::string Holding(const std::string& references) {
        return "template: {Blackboard: {variables: {" + references + "}}}";
    }

    // The references give these dependencies: barn needs hay and oats, yard needs hay, field needs
    // barn and through it hay and oats, and hen and egg need each other. The sign comes in two
    // variants with the same file in each. What no other path claims, such as the welcome text,
    // falls to the app bundle, which is shipped.
    Pack::Files sources{
        {"bundles.yaml", R"(bundles: {app: {paths: [""], shipped: true}, barn: {paths: [barn]}, hay: {paths: [hay]},
                                      oats: {paths: [oats]}, sign: {paths: [sign]}, yard: {paths: [yard]},
                                      hen: {paths: [hen]}, egg: {paths: [egg]}, field: {paths: [field]}})"},
        {"welcome.txt", "shipped"},
        {"hay.txt", "hay"},
        {"oats.txt", "oats"},
        {"barn.yaml", Holding("a: {TextAsset: hay}, b: {TextAsset: oats}")},
        {"sign.large/exit.txt", "EXIT"},
        {"sign.small/exit.txt", "exit"},
        {"hen/word.txt", "hen"},
        {"hen/nest.yaml", Holding("a: {TextAsset: egg/word}")},
        {"egg/word.txt", "egg"},
        {"egg/shell.yaml", Holding("a: {TextAsset: hen/word}")},
        {"yard.yaml", "scene: [{name: Gate, Blackboard: {variables: {a: {TextAsset: hay}}}}]"},
        {"field.yaml", "scene: [{name: Plot, Blackboard: {variables: {a: {SceneObject: barn}}}}]"},
    };
    // Traffic must be recorded, since Requested() reads it back.
    LocalServer::Server server{
        {.dataDirectory = folder.Path("server"), .contentDirectory = WithTables(), .recordsTraffic = true}};

private:
    // Index of the first recorded request that Requested() has not returned yet.
    std::size_t _requestsSeen = 0;
};

TEST_F(Loader, FirstLoadsShareOneStartAndEachBundleComesOnce) {
    Start();
    const auto cache = Toolbox::Get<IAssetsLoaderCache>();
    // Before the first load the cache answers an unknown GUID with nothing; once started, it
    // throws for the same GUID at the end of this test.
    EXPECT_FALSE(cache->TryGetAssetByGuid<TextAsset>("anything"));
    Await(WhenAll(Fetch<SceneObject>("barn"), Fetch<SceneObject>("barn"), Fetch("hay"), Fetch("welcome")));
    // Four loads at once cause a single start, one barn for the two that want it, and one hay for
    // the barn and the direct fetch. The welcome text comes from the app and causes no request.
    EXPECT_THAT(Requested(), UnorderedElementsAre("Android", "version.json", "hay", "oats", "barn"));

    // Checked without running a frame: a load whose bundle is there has ended when the call
    // returns.
    EXPECT_TRUE(Fetch<SceneObject>("barn").Succeeded());
    // The GUID is found in upper case too.
    EXPECT_EQ(cache->TryGetAssetByGuid<TextAsset>(ToUpperAscii(GuidOf("hay")))->text, "hay");
    // The oats came only as a dependency of the barn and were never fetched themselves, so the
    // cache has no such asset to give, although the name is known.
    EXPECT_FALSE(cache->TryGetAssetByName<TextAsset>("oats"));
    EXPECT_THROW(cache->TryGetAssetByGuid<TextAsset>("anything"), AssetBundleException);
}

TEST_F(Loader, DependenciesComeSideBySideAndAreWaitedFor) {
    Start();
    // Without an answer the request stays open until the loader gives up, which keeps hay pending
    // while the test looks on.
    server.OverrideHttp("/hay", std::nullopt);
    const auto hay = Fetch("hay");
    const auto barn = Fetch<SceneObject>("barn");
    RunFor(1);
    // Hay and oats are under way together, and the barn itself is not asked for until both are
    // there.
    EXPECT_THAT(Requested(), UnorderedElementsAre("Android", "version.json", "hay", "oats"));
    EXPECT_THAT(FailureOf(barn), HasSubstr("Failed downloading bundle hay from http://"));
    // Both tasks wait for the same download of hay, so they end with the same message.
    EXPECT_EQ(FailureOf(hay), FailureOf(barn));

    server.ClearHttpOverrides();
    EXPECT_TRUE(Await(Fetch<SceneObject>("barn")));
    // The failure is not remembered: hay is fetched anew and then the barn, while the start files
    // and the oats are kept from before.
    EXPECT_THAT(Requested(), ElementsAre("hay", "barn"));
}

TEST_F(Loader, ADependencyThatFailsFirstWaitsForTheOthersAndTheFirstInOrderIsReported) {
    Start();
    server.OverrideHttp("/hay", std::nullopt);
    server.OverrideHttp("/oats", LocalServer::HttpAnswer{.status = 404});
    const auto barn = Fetch<SceneObject>("barn");
    RunFor(1);
    // The oats have failed by now, but hay is still open, so the barn has to go on waiting.
    EXPECT_FALSE(barn.IsCompleted());
    // Hay comes before oats in the order of dependencies, so its failure is the one reported,
    // although it came later.
    EXPECT_THAT(FailureOf(barn), HasSubstr("Failed downloading bundle hay from http://"));
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Loader, BundlesThatNeedEachOtherBothLoad) {
    Start();
    // If each waited for the other to be complete, neither load would ever end.
    Await(WhenAll(Fetch("hen/word"), Fetch("egg/word")));
    EXPECT_THAT(Requested(), UnorderedElementsAre("Android", "version.json", "hen", "egg"));
}

TEST_F(Loader, ADownloadThatIsNotTheListedOneIsRefused) {
    Start();
    // The answer is a proper bundle, just another one, so it has to be compared with what the
    // manifest lists and not merely opened.
    server.OverrideHttp("/hay", LocalServer::HttpAnswer{.body = *ReadFile(folder.Path("served/Android/oats"))});
    EXPECT_THAT(FailureOf(Fetch("hay")), HasSubstr("hay is not a valid asset bundle. from http://"));
    server.ClearHttpOverrides();
    // The refused download was not kept, so the next load fetches hay again and succeeds.
    EXPECT_EQ(Await(Fetch("hay"))->text, "hay");
}

TEST_F(Loader, AFailedStartIsFinalButAMissingVersionIsNoFailure) {
    Start();
    server.OverrideHttp("version.json", LocalServer::HttpAnswer{.status = 404});
    EXPECT_TRUE(Await(Fetch("welcome")));

    // The first loader has already started, and a failing start needs a fresh one.
    RestartWithServices();
    Start();
    server.GoDown();
    const std::string failure = FailureOf(Fetch("welcome"));
    EXPECT_THAT(failure, HasSubstr("Failed downloading bundle Android"));
    server.ComeBack();
    // The server is back, yet the same message returns: later loads get the result of the one
    // start and do not try it again.
    EXPECT_EQ(FailureOf(Fetch("welcome")), failure);
}

TEST_F(Loader, LaterStartsFetchOnlyWhatHasChanged) {
    const auto startAndLoad = [this] {
        RestartWithServices();
        Start();
        Await(Fetch<SceneObject>("barn"));
        return Requested();
    };
    // Fills the cache on disk. Its requests are of no interest here, but reading them inside the
    // lambda leaves the list empty for the next run.
    startAndLoad();
    EXPECT_THAT(startAndLoad(), ElementsAre("Android", "version.json"));

    sources["hay.txt"] = "fresh hay";
    // The barn refers to hay but has not changed itself, so it still comes from the cache.
    EXPECT_THAT(startAndLoad(), ElementsAre("Android", "version.json", "hay"));
    EXPECT_EQ(Await(Fetch("hay"))->text, "fresh hay");
    // One entry is left in the bundle's cache folder, so the fresh version has taken the place of
    // the old one.
    const std::filesystem::directory_iterator cached(options.cacheFolder + "/hay");
    EXPECT_EQ(std::distance(begin(cached), end(cached)), 1);
}

TEST_F(Loader, TakesTheMostPreferredVariantOrElseTheFirst) {
    // An asset in the app bundle that the last case names in its config.
    sources["chosen.yaml"] = "{asset: AssetBundlesVariants, ActiveVariantsList: [small]}";
    // With no usable preference the first variant, large, is taken. Unknown names such as tiny are
    // passed over, SMALL matches despite its case and wins over large by standing earlier, and the
    // list in the named asset takes precedence over the one in the config.
    const std::pair<const char*, const char*> cases[] = {
        {"", "EXIT"},
        {"VariantsConfig: {ActiveVariantsList: [tiny]}", "EXIT"},
        {"VariantsConfig: {ActiveVariantsList: [tiny, SMALL, large]}", "exit"},
        {"VariantsConfig: {ActiveVariantsList: [large]}, VariantsAssetName: chosen", "exit"},
    };
    for (const auto& [config, expected] : cases) {
        RestartWithServices();
        Start(config);
        EXPECT_EQ(Await(Fetch("sign/exit"))->text, expected) << config;
    }
}

TEST_F(Loader, SaysWhatIsWrongWithARequestAndGoesOn) {
    Start();
    const auto loader = Toolbox::Get<IAssetsLoader>();
    EXPECT_EQ(FailureOf(loader->LoadAssetByGuidAsync<TextAsset>("abc")), "Asset Bundle not found for GUID:abc");
    EXPECT_EQ(FailureOf(loader->LoadAssetByNameAsync<TextAsset>("straw")), "Invalid empty AssetBundleName for straw");
    EXPECT_EQ(FailureOf(loader->LoadAllAssetsAsync<TextAsset>("silo")), "Can't find bundle info for bundle [silo]");
    // The bundle loads, but it holds no object of that name and type. Unlike the failures above,
    // this one is tested for its log entry as well.
    EXPECT_EQ(FailureOf(Fetch<SceneObject>("hay")), "Asset hay NOT found on AssetBundle");
    EXPECT_THAT(TakeErrors(), HasSubstr("hay of type SceneObject not found in bundle hay"));

    EXPECT_EQ(Await(loader->LoadAssetByNameAsync<TextAsset>("HAY"))->text, "hay");
    // The bundle also holds the nest, which is not a text and so is not counted.
    EXPECT_EQ(Await(loader->LoadAllAssetsAsync<TextAsset>("HEN")).size(), 1U);
    Await(Fetch("hay"));
    // Once hay is loaded as a text, a request for another type gets a message about the mismatch
    // instead of the one for an asset not found.
    EXPECT_EQ(FailureOf(Fetch<SceneObject>("hay")), "hay is a TextAsset, not a SceneObject");
}

TEST_F(Loader, ANameThatIsMissingFailsAtOnceAndAnEmptyOneAsAnUnknownBundle) {
    // The lake is in no record, while the pond has a record with an empty bundle name. The two
    // look alike but must lead to different messages.
    sources["records.yaml"] =
        "{asset: AssetDatabaseReference, _serializedAssetsInformation: [{Name: pond, Guid: pond, AssetBundle: ''}]}";
    Start("AssetDatabaseBundleName: app, AssetDatabaseReferenceName: records");
    const auto loader = Toolbox::Get<IAssetsLoader>();
    EXPECT_EQ(FailureOf(loader->LoadSceneByNameAsync("lake", LoadSceneMode::Additive)),
              "Invalid empty AssetBundleName");
    EXPECT_EQ(FailureOf(loader->LoadSceneByNameAsync("pond", LoadSceneMode::Additive)),
              "Can't find bundle info for bundle []");
    // A missing value and an empty text are told apart here as well: the first is refused as a
    // name, the second is looked up and not found.
    EXPECT_EQ(FailureOf(loader->LoadAllAssetsAsync<TextAsset>(std::nullopt)), "Invalid empty AssetBundleName");
    EXPECT_EQ(FailureOf(loader->LoadAllAssetsAsync<TextAsset>("")), "Can't find bundle info for bundle []");

    // This downloader is never initialized, so the messages below show that missing names are
    // noticed before that is.
    const auto downloader = MakeOwned<BundledAssetsDownloader>();
    EXPECT_EQ(FailureOf(downloader->LoadSceneAsync(std::nullopt, "pond", LoadSceneMode::Additive, LoadMode::Async)),
              "Invalid empty AssetBundleName");
    EXPECT_EQ(FailureOf(downloader->LoadSceneAsync("pond", std::nullopt, LoadSceneMode::Additive, LoadMode::Async)),
              "Invalid empty levelName");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Loader, UnloadingASceneReleasesWhatNothingElseNeeds) {
    Start();
    const auto loader = Toolbox::Get<IAssetsLoader>();
    // Returns the hay after the scene is closed again. The reference is empty if the asset was
    // released with the scene, and holding it does not keep the asset alive.
    const auto visitYard = [&] {
        Await(loader->LoadSceneByGuidAsync(GuidOf("yard"), LoadSceneMode::Additive));
        EXPECT_TRUE(Scenes::Get().FindObject("Gate"));
        const Ref<TextAsset> hay = Await(Fetch("hay"));
        Await(loader->UnLoadSceneByNameAsync("yard"));
        EXPECT_FALSE(Scenes::Get().FindObject("Gate"));
        return hay;
    };
    // Nothing but the yard needed the hay, so it goes with the scene. On the second visit the
    // loaded barn depends on it too, and it stays.
    EXPECT_FALSE(visitYard());
    Await(Fetch<SceneObject>("barn"));
    EXPECT_TRUE(visitYard());

    // The yard is closed already, so unloading it once more is logged but does not fail the call.
    Await(loader->UnLoadSceneByGuidAsync(GuidOf("yard")));
    EXPECT_THAT(TakeErrors(), HasSubstr("[BundledAssetsDownloader]"));
}

TEST_F(Loader, AnImmediateSceneLoadEndsAsSoonAsItsBundleIsThere) {
    Start();
    const auto loader = Toolbox::Get<IAssetsLoader>();
    // Brings the bundle in, so the two loads that follow differ in their mode alone.
    Await(loader->LoadSceneByGuidAsync(GuidOf("yard"), LoadSceneMode::Additive));
    const auto awaited = loader->LoadSceneByGuidAsync(GuidOf("yard"), LoadSceneMode::Additive, LoadMode::Async);
    // Even with the bundle there, this mode needs further frames, while the other one has ended
    // when the call returns.
    EXPECT_FALSE(awaited.IsCompleted());
    Await(awaited);
    const auto immediate = loader->LoadSceneByGuidAsync(GuidOf("yard"), LoadSceneMode::Additive, LoadMode::Sync);
    EXPECT_TRUE(immediate.Succeeded());
    const auto yards = Scenes::Get().Open();
    // Loading the same scene again adds another copy instead of reusing the open one.
    EXPECT_EQ(std::ranges::count(yards, std::string("yard"), [](const Ref<Scene>& scene) { return scene->Name(); }), 3);
}

TEST_F(Loader, ReleasingASceneReleasesEachBundleItNeedsOnce) {
    Start();
    const auto loader = Toolbox::Get<IAssetsLoader>();
    Await(loader->LoadSceneByNameAsync("field", LoadSceneMode::Additive));
    Await(loader->LoadSceneByNameAsync("yard", LoadSceneMode::Additive));
    EXPECT_THAT(Requested(), UnorderedElementsAre("Android", "version.json", "hay", "oats", "barn", "field", "yard"));
    // These references only observe: they turn empty when their assets are released and do not
    // hold them.
    const Ref<SceneObject> barn = Await(Fetch<SceneObject>("barn"));
    const Ref<TextAsset> hay = Await(Fetch("hay"));
    const Ref<TextAsset> oats = Await(Fetch("oats"));

    // The barn and the yard both need the hay; only the barn needs the oats.
    Await(loader->UnLoadSceneByNameAsync("field"));
    EXPECT_FALSE(barn);
    EXPECT_FALSE(oats);
    // Hay is needed through the barn and by the yard. Were it released more than once along with
    // the field, it would be gone here while the yard is still open.
    EXPECT_TRUE(hay);
    Await(loader->UnLoadSceneByNameAsync("yard"));
    EXPECT_FALSE(hay);
    EXPECT_EQ(TakeErrors(), "");

    // A scene whose bundle is not loaded releases nothing, not even what its bundle would need.
    Await(Fetch<SceneObject>("barn"));
    const Ref<TextAsset> hayAgain = Await(Fetch("hay"));
    Await(loader->UnLoadSceneByNameAsync("yard"));
    EXPECT_THAT(TakeErrors(), HasSubstr("[BundledAssetsDownloader]"));
    EXPECT_TRUE(hayAgain);
}

TEST_F(Loader, AFullBundleNameStandsForItsActiveVariant) {
    Start("VariantsConfig: {ActiveVariantsList: [large]}");
    const auto loader = Toolbox::Get<IAssetsLoader>();
    // The variant in the name given does not count, nor does its case: even sign.small leads to
    // the active large one.
    for (const char* name : {"sign", "sign.small", "SIGN.SMALL", "sign.large"}) {
        const std::vector<Ref<TextAsset>> signs = Await(loader->LoadAllAssetsAsync<TextAsset>(name));
        ASSERT_EQ(signs.size(), 1U) << name;
        EXPECT_EQ(signs.front()->text, "EXIT") << name;
    }
    // Four loads under different names end in one download, so the names are resolved before the
    // loader looks for a bundle it already has.
    EXPECT_THAT(Requested(), ElementsAre("Android", "version.json", "sign.large"));
}

TEST_F(Loader, OnlyBundlesOnTheShippedListAreOpenedFromTheApp) {
    const std::string serverFailure = "Failed downloading bundle app from " + server.ContentUrl() + "/Android/app: ";
    // An empty failure stands for success, and "malformed" is a marker for the branch below, not
    // part of a message. A case without a list has the file removed.
    const struct {
        std::optional<std::string> list;
        std::string failure;
    } cases[] = {
        {R"({"_serializedAllBundles": ["AssetDatabaseBundle", "app"], "other": 1})", ""},
        {R"({"_serializedAllBundles": ["AssetDatabaseBundle", "APP"]})", serverFailure},
        {std::nullopt, serverFailure},
        {R"({"_serializedAllBundles": ["AssetDatabaseBundle", "app"])", "malformed"},
    };
    // The content server has every bundle; refusing this one shows where it was looked for.
    server.OverrideHttp("/Android/app", LocalServer::HttpAnswer{.status = 404});
    for (const auto& [list, failure] : cases) {
        RestartWithServices();
        Start();
        // Changed between Start() and the first fetch, because the list is read when the first
        // load starts the loader.
        const std::string file =
            options.appFolder + "/Android/" + BundledAssetsDownloader::kStreamingAssetsManifestName;
        if (list) {
            WriteFileAtomically(file, *list);
        } else {
            std::filesystem::remove(file);
        }
        const auto welcome = Fetch("welcome");
        EXPECT_TRUE(RunUntil([&] { return welcome.IsCompleted(); }));
        const std::vector<std::string> requested = Requested();
        if (failure.empty()) {
            EXPECT_EQ(welcome.Result()->text, "shipped");
            // The app bundle is not among the requests, so it was opened from the app folder.
            EXPECT_THAT(requested, ElementsAre("Android", "version.json")) << *list;
        } else if (failure == "malformed") {
            EXPECT_FALSE(welcome.Succeeded());
            // A list that cannot be parsed ends the start before the first request goes out.
            EXPECT_THAT(requested, ElementsAre()) << *list;
        } else {
            EXPECT_THAT(MessageOf(welcome.Failure()), HasSubstr(failure)) << list.value_or("no list");
            // Without an exact match on the list, APP being none for app, the bundle is sought on
            // the server even though the app folder has it.
            EXPECT_THAT(requested, testing::Contains("app")) << list.value_or("no list");
        }
        EXPECT_EQ(TakeErrors(), "") << list.value_or("no list");
    }
}

TEST_F(Loader, OnlyTheFailuresOfAnAssetsNamesAreLogged) {
    // Three records, each broken in its own way: one without a name, one without a bundle, and one
    // whose bundle does not exist.
    sources["records.yaml"] =
        "{asset: AssetDatabaseReference, _serializedAssetsInformation: "
        "[{Name: '', Guid: nameless, AssetBundle: hay}, {Name: pond, Guid: pond, AssetBundle: ''}, "
        "{Name: silo, Guid: silo, AssetBundle: silo}]}";
    Start("AssetDatabaseBundleName: app, AssetDatabaseReferenceName: records");
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto cache = Toolbox::Get<IAssetsLoaderCache>();
    // Left without initialization on purpose, as one of the cases expects the message about that.
    const auto downloader = MakeOwned<BundledAssetsDownloader>();
    // For calls that throw directly; those that return a task go through FailureOf().
    const auto failureOf = [&](const auto& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    const struct {
        std::string failure;
        bool isLogged;
        std::function<std::string()> run;
    } cases[] = {
        {"Invalid empty AssetBundleName for straw", true,
         [&] { return FailureOf(loader->LoadAssetByNameAsync<TextAsset>("straw")); }},
        {"Invalid empty AssetBundleName for straw", true,
         [&] { return failureOf([&] { cache->TryGetAssetByName<TextAsset>("straw"); }); }},
        {"Invalid empty AssetName", true,
         [&] {
             // The empty asset name is reported although the downloader is not initialized, so
             // names are checked first. With both names given, the next case gets as far as the
             // missing initialization.
             return FailureOf(downloader->LoadAssetAsync("hay", "", WantedType::Of<TextAsset>(), LoadMode::Async));
         }},
        {"Please initialize AssetBundleManifest by calling Initialize()", true,
         [&] {
             return FailureOf(downloader->LoadAssetAsync("hay", "hay", WantedType::Of<TextAsset>(), LoadMode::Async));
         }},
        {"Asset Bundle not found for GUID:pond", false,
         [&] { return FailureOf(loader->LoadSceneByGuidAsync("pond", LoadSceneMode::Additive)); }},
        {"Asset Name not found for GUID:NAMELESS", false,
         [&] { return FailureOf(loader->LoadAssetByGuidAsync<TextAsset>("NAMELESS")); }},
        {"Can't find bundle info for bundle [silo]", false,
         [&] { return failureOf([&] { cache->TryGetAssetByGuid<TextAsset>("silo"); }); }},
    };
    for (const auto& [failure, isLogged, run] : cases) {
        EXPECT_EQ(run(), failure);
        // Also empties the log, so a message from one case cannot be counted for the next.
        const std::string logged = TakeErrors();
        // The failure reaches the caller in all of these cases; the flag only says whether the
        // same text appears in the log as well.
        EXPECT_EQ(logged.find(failure) != std::string::npos, isLogged) << failure << ": " << logged;
    }
}

}  // namespace
}  // namespace VEK::Pelora

/*
 * Downloads bundles from an HTTP peer inside the test process and checks what gets opened and what
 * stays on disk. Download starts the task and then plays the server from within the wait,
 * answering with the fixture's status and served bytes and counting the request. The cache lies in
 * the fixture's temporary folder, so AllFiles shows whatever the cache and the tests have written
 * there. The last test calls BundleCache directly, without the peer.
 */
#include "engine/network/BundleDownload.h"

#include "LoopbackPeer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/network/BundleCache.h"

namespace Engine {
namespace {

class BundleDownloads : public NetworkTest {
protected:
    BundleDownloads() { Application::Get().cacheFolder = folder.Path("cache"); }

    BundleDownload Download(const std::string& name, const std::string& expectedFile) {
        const auto task = DownloadBundleAsync(peer.Url("http"), name, BundleHash(expectedFile));
        // The condition does the serving. Until asks it again after it has held, so the received
        // bytes are taken out with exchange: a request is then answered and counted once.
        EXPECT_TRUE(Until([&] {
            AssetStore::Get().DeliverLoads();
            if (!std::exchange(peer.received, {}).empty()) {
                ++requests;
                peer.Send("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(served.size()) + "\r\n\r\n" +
                          served);
            }
            return task.IsCompleted();
        }));
        return task.Result();
    }

    std::vector<std::string> AllFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    const std::string first = EncodeBundle({.name = "first"});
    const std::string second = EncodeBundle({.name = "second"});
    std::string status = "200 OK";
    std::string served = first;
    int requests = 0;
};

TEST_F(BundleDownloads, AreFetchedAgainOnlyWhenDamagedOrChanged) {
    EXPECT_EQ(Download("farm", first).bundle->Name(), "first");
    EXPECT_EQ(Download("farm", first).bundle->Name(), "first");
    EXPECT_EQ(requests, 1);

    // Without its first byte the cached file no longer matches its hash, so the next download must
    // go to the peer and put the whole file back.
    WriteFileAtomically(AllFiles().at(0), first.substr(1));
    EXPECT_EQ(Download("farm", first).bundle->Name(), "first");
    EXPECT_EQ(ReadFile(AllFiles().at(0)), first);

    served = second;
    EXPECT_EQ(Download("farm", second).bundle->Name(), "second");
    BundleCache::DropOtherVersions("farm", BundleHash(second));
    ASSERT_EQ(AllFiles().size(), 1U);
    EXPECT_EQ(ReadFile(AllFiles()[0]), second);
}

TEST_F(BundleDownloads, WhatIsNotTheBundleAskedForIsNeitherOpenedNorCached) {
    // The peer still serves first, whose hash is not the one asked for. That shows as no bundle
    // with an empty error, unlike the HTTP status further down.
    BundleDownload download = Download("farm", second);
    EXPECT_TRUE(!download.bundle && download.error.empty());

    served = "<html>";
    // Here the hash does match the bytes, but they are not an encoded bundle.
    download = Download("farm", served);
    EXPECT_TRUE(!download.bundle && download.error.empty());

    status = "404 Not Found";
    EXPECT_EQ(Download("farm", first).error, "HTTP status 404");
    EXPECT_TRUE(AllFiles().empty());
}

TEST_F(BundleDownloads, NoNameLeadsOutOfTheCacheOrOntoAnother) {
    WriteFileAtomically(folder.Path("precious"), "kept");
    // Some names would meet in one file if separators were merely replaced: "../x" with ".._x",
    // and "a/b" with "a_b".
    const std::vector<std::string> names{"..", "../x", ".._x", folder.Path(),        "",
                                         ".",  "a/b",  "a_b",  std::string(999, 'n')};
    for (const std::string& name : names) {
        BundleCache::Write(name, "../../hash", name);
        BundleCache::DropOtherVersions(name, "../../hash");
    }
    // Reading starts after the last write and drop, so a name that shared its file with a later
    // one would give back the wrong content.
    for (const std::string& name : names) EXPECT_EQ(BundleCache::Read(name, "../../hash"), name);
    EXPECT_EQ(ReadFile(folder.Path("precious")), "kept");
    for (const std::string& file : AllFiles()) {
        EXPECT_TRUE(file == folder.Path("precious") || file.starts_with(folder.Path("cache/"))) << file;
    }
}

}  // namespace
}  // namespace Engine

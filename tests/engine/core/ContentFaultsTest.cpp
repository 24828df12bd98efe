/*
 * Checks that ContentFaults gathers the messages of caught ContentErrors and throws them as a
 * single error, sorted and without repeats. The text of that error is cut after twenty faults,
 * while its list of faults stays complete.
 */
#include "engine/core/ContentFaults.h"

#include <gmock/gmock.h>

namespace {

using Engine::ContentError;
using Engine::ContentFaults;
using testing::ElementsAre;

std::string Thrown(const ContentFaults& faults) {
    try {
        faults.ThrowIfAny();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "nothing";
}

TEST(ContentFaults, AreSaidOnceEachInTheOrderOfTheirFilesAndLines) {
    ContentFaults faults;
    for (const char* fault : {"b.yaml:10: ten", "b.yaml:9: nine", "a.yaml:3: three\nc.yaml:1: one", "b.yaml:9: nine",
                              "b.yaml: of the whole file", "b.yaml:9: nine again"}) {
        EXPECT_FALSE(faults.Collect([&] { throw ContentError(fault); }));
    }
    EXPECT_TRUE(faults.Collect([] {}));
    EXPECT_EQ(Thrown(faults),
              "a.yaml:3: three\nb.yaml: of the whole file\nb.yaml:9: nine\nb.yaml:9: nine again\nb.yaml:10: ten\n"
              "c.yaml:1: one");
    EXPECT_EQ(Thrown(ContentFaults()), "nothing");
}

TEST(ContentFaults, ListTwentyAndCountTheRestButKeepThemAllWhenGatheredAgain) {
    ContentFaults faults;
    // Added backwards, so the ascending order has to come from sorting. Of 25 faults 20 are
    // listed, which leaves "5 more".
    for (int line = 25; line >= 1; --line) faults.Add(ContentError("texts.yaml:" + std::to_string(line) + ": lacks"));
    const std::string said = Thrown(faults);
    EXPECT_TRUE(said.starts_with("texts.yaml:1: lacks\ntexts.yaml:2: lacks\n")) << said;
    EXPECT_TRUE(said.ends_with("\ntexts.yaml:20: lacks\nand 5 more faults")) << said;

    ContentFaults outer;
    outer.Add(ContentError("a.yaml:1: first"));
    try {
        faults.ThrowIfAny();
    } catch (const ContentError& error) {
        outer.Add(error);
    }
    try {
        outer.ThrowIfAny();
    } catch (const ContentError& error) {
        const std::vector<std::string> all = error.Faults();
        // 25 passed on and one of its own: the closing "and 5 more faults" must not become a fault
        // itself.
        ASSERT_EQ(all.size(), 26u);
        EXPECT_THAT(std::vector(all.end() - 2, all.end()), ElementsAre("texts.yaml:24: lacks", "texts.yaml:25: lacks"));
    }
}

}  // namespace

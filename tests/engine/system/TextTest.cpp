/*
 * Pins down how JSON is written, read and refused, how regular expression replacements expand, and
 * how case changes treat non-ASCII letters, each through plain calls that share no state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/system/Json.h"
#include "engine/system/Regex.h"
#include "engine/system/Unicode.h"

namespace Engine {
namespace {

TEST(Json, WritesMembersInOrderWithExactNumbers) {
    Json record = Json::Object();
    record.Set("z", 1).Set("a", 0.1f).Set("big", std::numeric_limits<std::int64_t>::max()).Set("z", true);
    // JSON has no form for these, so the control byte is escaped, the invalid byte becomes U+FFFD
    // and infinity becomes null.
    record.Set("list", Json::Array().Append("q\"\n\x01ä\xFF").Append(std::numeric_limits<float>::infinity()));
    const std::string text = R"({"z":true,"a":0.1,"big":9223372036854775807,"list":["q\"\n\u0001ä�",null]})";
    EXPECT_EQ(record.ToText(), text);
    EXPECT_EQ(Json::Parse(text).ToText(), text);
    EXPECT_EQ(Json::Parse(text)["a"].AsFloat(), 0.1f);
}

TEST(Json, AbsentMembersReadAsZeroButWrongKindsThrow) {
    // 4294967296 is 2^32, too large for a 32-bit integer, so it throws and is not cut down to 0.
    const Json record = Json::Parse("{\"text\":\"\xC3\",\"huge\":4294967296}");
    EXPECT_EQ(record["absent"]["deeper"].AsInt(), 0);
    EXPECT_EQ(record["text"].AsText(), "\uFFFD");
    EXPECT_THROW(record["text"].AsBool(), JsonError);
    EXPECT_THROW(record["huge"].AsInt(), JsonError);
    EXPECT_THROW(Json::Parse("[1]")["member"], JsonError);
}

TEST(Json, RefusesWhatIsNotJson) {
    for (const std::string& text : std::vector<std::string>{"", "{", "<html>", "{} x", "1e999",
                                                            std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
    }
}

TEST(Regex, ReplacesEveryMatchWithItsGroups) {
    // "$$" gives one dollar sign, and "$2" stays as typed because the pattern has only one group.
    EXPECT_EQ(Regex("<(\\w+)>").ReplaceAll("<a> <b>", "$1\\$$$2"), "a\\$$2 b\\$$2");
    EXPECT_THROW(Regex("("), RegexError);
}

TEST(Unicode, ChangesCaseLetterByLetter) {
    EXPECT_EQ(ToUpperInvariant("größe_i"), "GRÖßE_I");
    EXPECT_EQ(ToLowerInvariant("ÄI"), "äi");
}

}  // namespace
}  // namespace Engine

/*
 * Feeds small handmade language files to the XML and the binary deserializer and checks what they
 * read, drop or refuse.
 */
#include "presentation/localization/core/LanguageFiles.h"

#include <gmock/gmock.h>

namespace Core::Localization {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LanguageFiles, ReadsXml) {
    // Ids that differ only in case count as one, and the first text wins.
    const LanguageFile language = LocaXmlSerializer::Deserialize(R"(<keys><project versionNo="7" deployTime="2"/>
        <text id="hi" name="Hay &amp; oats"/><text id="HI" name="later"/></keys>)");
    EXPECT_EQ(language.version.Version, "7");
    EXPECT_EQ(language.version.DeployTime.microseconds, 2'000'000);
    EXPECT_THAT(language.texts, ElementsAre(Pair("hi", "Hay & oats")));
    EXPECT_THROW(LocaXmlSerializer::Deserialize("<keys><text/>"), std::runtime_error);
}

TEST(LanguageFiles, ReadsTheBinaryForm) {
    const std::string longText(130, 'x');
    // Each string follows its length, in groups of 7 bits, lowest first: 0x82 0x01 is 2 + 1 * 128
    // = 130. The time `soon` is unreadable and becomes 0.
    const std::string file = "\2de\1v\4soon\2hi\x82\1" + longText;
    const LanguageFile language = BinarySerializer::Deserialize(file);
    EXPECT_EQ(language.cultureCode + language.version.Version, "dev");
    EXPECT_EQ(language.version.DeployTime.microseconds, 0);
    EXPECT_THAT(language.texts, ElementsAre(Pair("hi", longText)));
    EXPECT_THROW(BinarySerializer::Deserialize(file.substr(0, file.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace Core::Localization

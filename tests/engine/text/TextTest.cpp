/*
 * Follows text from markup to drawing: tags are parsed into plain text and spans, characters are
 * decoded, lines are broken and measured, and glyphs are placed in the atlas. Parsing is tested
 * from two sides, since drawing tolerates faulty tags that are reported to whoever writes the
 * text. The layout tests share helpers that use the default typefaces at size 40 and turn the
 * lines back into text for comparison.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextTest : public Testing::EngineTest {
protected:
    static TextLayout LayOut(std::string_view markup, float maxWidth = TextLayout::kUnlimited) {
        // The size 40 is given to the parser as well as to the style, because the parser needs it
        // to turn an absolute size tag into a scale.
        const auto& typefaces = Global<DefaultTypefaces>();
        return {RichText::Parse(markup, 40), {typefaces.regular, typefaces.bold, 40}, maxWidth};
    }

    static std::vector<std::string> LinesOf(const TextLayout& layout) {
        // Lines are ranges of glyphs, while the text is counted in bytes, so each glyph's offset
        // translates between them. The end of the last line is one past the last glyph and stands
        // for the end of the text.
        const auto offset = [&](size_t glyph) {
            return glyph < layout.Glyphs().size() ? layout.Glyphs()[glyph].textOffset : layout.Text().plain.size();
        };
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Lines()) {
            lines.push_back(layout.Text().plain.substr(offset(line.begin), offset(line.end) - offset(line.begin)));
        }
        return lines;
    }
};

TEST_F(TextTest, TagsAreToleratedInAnyState) {
    // A tag that is not understood stays in the text as typed, while a known closing tag with
    // nothing to close disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>bold", "bold"},          {"a</b></color>b", "ab"},     {"1 < 2 <b>x</b>", "1 < 2 x"},
        {"<wave>a", "<wave>a"},       {"cut <colo", "cut <colo"},   {"<color=nope>a", "<color=nope>a"},
        {"<size=-3>a", "<size=-3>a"}, {"<size=>a<>", "<size=>a<>"}, {"a<br>b", "a\nb"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup, 40).plain, plain);
}

TEST_F(TextTest, TheTagsThatDrawingToleratesAreFaultsToAWriter) {
    // An empty fault means that the markup is fine. A lone < or > is fine too, as in "1 < 2 > 0",
    // because it starts no tag.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>x</b> <color=#FF0000><size=75%>y</size></color><br>1 < 2 > 0", ""},
        {"a <- <i>c</i> > <color=\"red\">{0}</color> <3", ""},
        // Shown as written, since labels know no such tags: another word, capitals, a closing slash.
        {"x <wave>a",
         "has <wave>, which is no tag that the game knows, so it prints it as typed; use <b>, <i>, <u>, "
         "<color=#RRGGBB>, <size=40> or <br>, or leave it out"},
        {"<B>x</B>", "has <B>, which is no tag that the game knows, so it prints it as typed; write <b>"},
        {"a<br/>b", "has <br/>, which is no tag that the game knows, so it prints it as typed; write <br>"},
        {"<Color=red>a</color>",
         "has <Color=red>, which is no tag that the game knows, so it prints it as typed; write <color=...>"},
        {"a </colour>", "has </colour>, which is no tag that the game knows, so it prints it as typed; write </color>"},
        {"<bold>a", "has <bold>, which is no tag that the game knows, so it prints it as typed; write <b>"},
        {"<size=40><b>x</size></b>",
         "closes </size> before the </b> of the tag inside it; close the tags in the reverse order of opening"},
        {"<b>bold", "leaves <b> open; close it with </b>"},
        {"<b>a<i>b</b></i>",
         "closes </b> before the </i> of the tag inside it; close the tags in the reverse order of "
         "opening"},
        {"a</u>", "closes </u> with no <u> open; leave it out, or open it before"},
        {"<color=nope>a</color>",
         "<color=nope> names no colour; write #RRGGBB or one of black, white, grey, red, green, "
         "blue, yellow, orange, purple"},
        {"<size=-3>a</size>", "<size=-3> names no size; write a size such as <size=40> or <size=120%>"},
    };
    for (const auto& [markup, fault] : cases) EXPECT_EQ(RichText::FaultOf(markup), fault) << markup;
}

TEST_F(TextTest, TheFirstByteThatIsNotUtf8IsFound) {
    // The first text is valid, so the answer is its length: 3 letters, 2 bytes, a space, 3 bytes,
    // a space and 4 bytes make 14. In the others it is the offset where the bad sequence starts,
    // not the byte within it that breaks the rule.
    const std::pair<std::string_view, size_t> cases[] = {
        {"Gie\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8C\xB1", 14},
        {"Gie\xDF", 3},           // Latin-1
        {"a\xC3", 1},             // cut off
        {"a\xC0\x80", 1},         // overlong
        {"\xE0\x80\xAF", 0},      // overlong in three bytes
        {"ab\xED\xA0\x80", 2},    // a surrogate
        {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
        {"\xE2\x82x", 0},         // a continuation missing
        {"x\x80", 1},             // a stray continuation
    };
    for (const auto& [text, offset] : cases) EXPECT_EQ(Utf8::FirstInvalid(text), offset) << text;
}

TEST_F(TextTest, EachCharacterIsDecodedAndTheTypefaceSaysWhetherItDrawsIt) {
    const auto& regular = *Global<DefaultTypefaces>().regular;
    // The last character decodes like the others but has no glyph in the typeface, so decoding and
    // drawing are checked apart.
    const std::tuple<std::string_view, char32_t, bool> cases[] = {
        {"A", U'A', true},
        {"\xC3\x9F", U'\u00DF', true},               // ß
        {"\xE2\x82\xAC", U'\u20AC', true},           // €
        {"\xE2\x80\x9E", U'\u201E', true},           // „
        {"\xF0\x9F\x8D\xAF", U'\U0001F36F', false},  // a honey pot
    };
    for (const auto& [text, character, isDrawn] : cases) {
        EXPECT_EQ(Utf8::At(text, 0), character) << text;
        EXPECT_EQ(regular.Draws(character), isDrawn) << text;
    }
}

TEST_F(TextTest, ClosingATagRestoresTheOuterOne) {
    // There is one span for each letter. In the second, size 20 against the base of 40 gives a
    // scale of 0.5. Before the third, closing the inner colour and the size must bring back red,
    // not the default colour.
    const RichText text = RichText::Parse("<color=#FF0000>a<size=20><color=\"blue\">b</color></size><b>c", 40);
    ASSERT_EQ(text.spans.size(), 3u);
    EXPECT_EQ(text.spans[1].emphasis.scale, 0.5f);
    EXPECT_EQ(text.spans[2].emphasis.color, (Color{1, 0, 0}));
    EXPECT_TRUE(text.spans[2].emphasis.bold);
}

TEST_F(TextTest, LinesBreakAtWordsHyphensAndNewlines) {
    // The width is measured from the text up to the hyphen, so exactly that much fits and the
    // break has to come right after it.
    const float width = LayOut("süße Kürbis-").Width();
    // A newline belongs to the line it ends, so the empty line between the two consists of the
    // newline alone.
    EXPECT_THAT(LinesOf(LayOut("süße Kürbis-Suppe\n\nja", width)), ElementsAre("süße Kürbis-", "Suppe\n", "\n", "ja"));
    // No letter fits into a width of 1, yet each line takes one, or the layout would never get on.
    EXPECT_THAT(LinesOf(LayOut("äö", 1)), ElementsAre("ä", "ö"));
    // Spaces at the end of a line do not count towards its width.
    EXPECT_EQ(LayOut("word   ").Width(), LayOut("word").Width());
    EXPECT_EQ(LayOut("").Height(), 0);
    // Bytes that are no UTF-8 must still give a layout that starts at the first glyph.
    EXPECT_EQ(LayOut("\xff\xc3 broken \xe2\x82", 100).Lines().front().begin, 0u);
}

TEST_F(TextTest, AFullAtlasPageIsReplacedAndLeftIntact) {
    auto& atlas = Global<GlyphAtlas>();
    const Owned<Texture> first = atlas.Page();
    const Typeface& typeface = *Global<DefaultTypefaces>().bold;
    // Glyphs of 200 pixels fill a page quickly, and the loop ends as soon as the atlas changes to
    // another. The limit of 600 only keeps it finite if that never happens.
    for (uint32_t glyph = 1; glyph < 600 && atlas.Page() == first; ++glyph) {
        EXPECT_LE(atlas.Find(typeface, glyph, 200, 0).uv.Max().y, 1);
    }
    EXPECT_NE(atlas.Page(), first);
    // The test still owns the first page, so it can be read after the change. White must be there
    // on the old page, for text already drawn from it, as well as on the new one.
    EXPECT_EQ(first->Pixel(2, 2), Color32{});
    EXPECT_EQ(atlas.Page()->Pixel(2, 2), Color32{});
}

TEST_F(TextTest, ImportedFontsAreUsedAndBrokenOnesRefused) {
    AddContent({{"heavy.ttf", *ReadFile(FONT_FILE)}});
    // The imported font is expected to measure the same as the default bold one. The comparison
    // with the regular width below rules out that the style was simply ignored.
    const auto label = Spawn("Label: {text: Carrots, style: {asset: TextStyle, font: heavy}}")->GetComponent<Label>();
    EXPECT_EQ(label->MeasureWidth(),
              Spawn("Label: {text: Carrots, bold: true}")->GetComponent<Label>()->MeasureWidth());
    EXPECT_GT(label->MeasureWidth(), Spawn("Label: Carrots")->GetComponent<Label>()->MeasureWidth());
    // The error has to name the file, so that whoever added the font can tell which one was
    // refused.
    EXPECT_THAT([&] { AddContent({{"broken.ttf", "no font"}}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("broken.ttf")));
}

}  // namespace
}  // namespace Engine

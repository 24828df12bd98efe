/*
 * Checks texts from both ends: how the running service picks a language and fills in its texts,
 * and what the packer refuses when texts are packed. The runtime tests call StartAs first, which
 * sets the device locale and runs the two start steps, and then ask the service or spawn nodes and
 * widgets. The packer tests need no start; they pack YAML beside the language table and compare
 * the faults. Those messages cite file and line, so a line added to a YAML string here can change
 * what is expected.
 */
#include <gmock/gmock.h>

#include "app/api/Initializers.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "pack/AssetKinds.h"
#include "pack/Library.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/Localize.h"
#include "presentation/localization/TextAuthoring.h"
#include "presentation/localization/core/GlobalReplacements.h"
#include "support/game/ServiceTest.h"

namespace VEK::Pelora {
namespace {

using testing::HasSubstr;

// Three languages are baked from the two text columns `en` and `de`. `hu-HU` and `xx-YY` have no
// texts, and `fr-FR` has two keys that differ only in case, which makes it unusable. The default
// index counts from 0, so 2 is `en-US`. The order of `_cultures` matters too: `de-DE` stands after
// `de-CH` and so wins for other German locales.
constexpr const char* kLanguages = R"(
assets:
  en-US: {asset: LanguageData, bake: en}
  de-DE: {asset: LanguageData, bake: de}
  de-CH: {asset: LanguageData, bake: de}
  hu-HU: {asset: LanguageData}
  xx-YY: {asset: LanguageData}
  fr-FR: {asset: LanguageData, _translations: [{Key: ABC}, {Key: abc}]}
  cultures:
    asset: LanguageDataAssets
    _indexOfDefaultCulture: 2
    _cultures:
      - {CultureCode: de-CH, LanguageCode: de, Guid: !guid languages#de-CH}
      - {CultureCode: de-DE, LanguageCode: de, Guid: !guid languages#de-DE}
      - {CultureCode: en-US, LanguageCode: en, Guid: !guid languages#en-US}
      - {CultureCode: hu-HU, LanguageCode: hu, Guid: !guid languages#hu-HU}
      - {CultureCode: xx-YY, LanguageCode: xx, Guid: !guid languages#xx-YY}
      - {CultureCode: fr-FR, LanguageCode: fr, Guid: !guid languages#fr-FR}
)";

constexpr const char* kTexts = R"(
texts:
  hello: {en: Hello NAME, de: Hallo NAME}
  price: {en: "{0} costs {1:N1}", de: "{0} kostet {1:N1}"}
  stray: {en: "Oops {{0}} }", de: "Huch {{0}} }"}
  minutes: {en: "{0}m {1:00}s", de: "{0} Min. {1:00} Sek."}
  hours: {en: "{0}h {1:00}m", de: "{0} Std. {1:00} Min."}
)";

class Texts : public Testing::ServiceTest {
protected:
    Texts() {
        InstallContent({{"languages.yaml", kLanguages}, {"texts.yaml", kTexts}});
        AddServiceAsset("{asset: LocalizationService, _languageDataAssetsGuid: '" + GuidOf("languages#cultures") +
                        "'}");
        texts = Toolbox::Get<ILocalizationService>();
    }
    // The environment belongs to the whole process, so a device locale must not linger for later
    // tests.
    ~Texts() override { setenv("LC_ALL", "C.UTF-8", 1); }

    // The locale has to be set before the steps are run. The synchronous step goes first, then the
    // asynchronous one, whose answer is returned: empty on success, else the error.
    std::string StartAs(const char* deviceLocale) {
        setenv("LC_ALL", deviceLocale, 1);
        const auto steps = Spawn("{MonoLocaleServiceInitializer: , MonoLocalizationInitializer: }");
        steps->GetComponent<ISyncInitializer>()->Initialize();
        return Await(steps->GetComponent<IAsyncInitializer>()->InitializeAsync());
    }

    Ref<ILocalizationService> texts;
};

TEST_F(Texts, AnAustrianDeviceGetsGermanWithGermanNumbers) {
    EXPECT_THROW(texts->Text("hello"), std::logic_error);
    EXPECT_EQ(StartAs("de_AT.UTF-8"), "");
    // Ids are found whatever their case. Halves round away from zero: 1234.25 to one decimal gives
    // 1.234,3, where rounding to even would give 1.234,2; likewise 1234.5 gives 1.235 below.
    EXPECT_EQ(texts->Text("PRICE", {"Holz", 1234.25}), "Holz kostet 1.234,3");
    EXPECT_EQ(texts->Number(1234.5, 0), "1.235");
}

TEST_F(Texts, TheCultureWinsThenTheLastOfTheLanguageThenTheDefault) {
    StartAs("C");
    // `DE-ch` matches its culture despite the case. `de-LU` and `de-` match none, so the last
    // culture with language `de` is taken. `qq` is no known language, and an empty locale has
    // none, so both get the default.
    const std::pair<const char*, const char*> cases[] = {
        {"DE-ch", "de-CH"}, {"de-LU", "de-DE"}, {"de-", "de-DE"}, {"qq-ZZ", "en-US"}, {"", "en-US"}};
    for (const auto& [device, chosen] : cases) {
        EXPECT_TRUE(Await(texts->SetLanguageAsync(device)));
        EXPECT_EQ(texts->LocaleCode(), chosen) << device;
    }
}

TEST_F(Texts, ALanguageThatCannotBeUsedFailsTheStartButNeverUnloadsAnother) {
    EXPECT_EQ(StartAs("xx_YY"), "Error setting language in MonoLocalizationInitializer for localeCode: xx-YY");
    EXPECT_THAT(TakeErrors(), HasSubstr("Default LanguageData null"));

    // A working language comes first, so that each failed switch has something to leave in place:
    // it returns false, logs the culture, and the German text is still there.
    Await(texts->SetLanguageAsync("de-DE"));
    for (const char* broken : {"xx-YY", "fr-FR"}) {
        EXPECT_FALSE(Await(texts->SetLanguageAsync(broken)));
        EXPECT_THAT(TakeErrors(), HasSubstr(broken));
        EXPECT_EQ(texts->Text("hello"), "Hallo NAME");
    }
}

TEST_F(Texts, ATextThatDoesNotFitItsArgumentsComesBackUnfilled) {
    StartAs("C");
    // The single brace at the end makes the format invalid, so the whole text comes back as
    // written, even its doubled braces. An unknown id serves as its own text and is filled in the
    // same way. `price` needs two arguments and gets one, so nothing is filled. The byte 0xFF
    // passes through unchanged, and a null key gives an empty text.
    EXPECT_EQ(texts->Text("stray", {1}), "Oops {{0}} }");
    EXPECT_EQ(texts->Text("Oops } {0}", {1}), "Oops } {0}");
    EXPECT_EQ(texts->Text("price", {"wood"}), "{0} costs {1:N1}");
    EXPECT_EQ(texts->Text("no such id {0}", {"\xFF"}), "no such id \xFF");
    EXPECT_EQ(texts->Text(Ref<LocalizationKey>(), {1}), "");
}

TEST_F(Texts, WritesDurationsAndDates) {
    StartAs("hu_HU");
    // Seconds are rounded to milliseconds and then cut: 59.9994 becomes 59.999 and shows 59, while
    // 59.9996 becomes 60.000 and shows a minute. 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(texts->Duration(59.9994), "00:00:59");
    EXPECT_EQ(texts->Duration(59.9996), "00:01:00");
    EXPECT_EQ(texts->Duration(90061), "1.01:01:01");
    // The number is 18,690 whole days and 50,709 s, which is 14:05:09 in UTC.
    EXPECT_EQ(texts->DateTime(1'614'866'709), "2021.03.04 14ó05p09m");
}

TEST_F(Texts, NamedAndGlobalReplacementsAndTheDebugSign) {
    StartAs("C");
    Localize::GlobalReplacements().Add("Hello", "Hi");
    EXPECT_THROW(Localize::GlobalReplacements().Add("Hello", "Ho"), std::logic_error);
    Localize::Settings().DebugModeActive = true;
    // Named replacements run one after the other over the result so far: NAME becomes Fenna, then
    // `nn` becomes `n`, which leaves Fena. The debug sign `|` ends a text but not a Url.
    EXPECT_EQ(texts->Text("hello", ILocalizationService::NamedReplacements({{"NAME", "Fenna"}, {"nn", "n"}})),
              "Hi Fena|");
    EXPECT_EQ(texts->Url("hello"), "Hi NAME");

    // Setting a language drops the global replacements, so they have to be added after it. The
    // debug mode stays on.
    Await(texts->SetLanguageAsync("en-US"));
    EXPECT_EQ(texts->Text("hello"), "Hello NAME|");
}

TEST_F(Texts, NodesAndWidgetsFillLabels) {
    StartAs("C");
    AddContent({{"keys.yaml", kTexts}});
    const std::string timer = "SetTimerTextNode: {InTimeLocaMs: texts#minutes, InTimeLocaHm: texts#hours, InTimeLeft: ";
    // 3599.9996 s rounds up to a full hour and so takes the hours text, while 3599.4 keeps to
    // minutes. A timestamp in the past shows zero, not a negative time. A number format such as N1
    // has no effect on a word like `little`. The keys with reversed placeholders show that each
    // replacement reaches its own index.
    const std::pair<std::string, std::string> cases[] = {
        {timer + "3599.4}", "59m 59s"},
        {timer + "3599.9996}", "1h 00m"},
        {timer + "-5, InTimeLeftIsTimestamp: true}", "0m 00s"},
        {"SetLabelKeyNode: {InLabel: ^self, InLocalizationKey: texts#hello}", "Hello NAME"},
        {"GetLocalizationKeyTextWithTwoPlaceholderNode: {InLocalizationKey: texts#price, InReplacement1: Hay, "
         "InReplacement2: little, OutText: $Label.text}",
         "Hay costs little"},
        {"GetLocalizationKeyTextNode: {InLocalizationKey: texts#price, OutText: $Label.text}", "{0} costs {1:N1}"},
        {"GetLocalizationKeyTextWithOnePlaceholderNode: {InLocalizationKey: {_key: '<{0}>'}, InReplacement: a, "
         "OutText: $Label.text}",
         "<a>"},
        {"GetLocalizationKeyTextWithThreePlaceholderNode: {InLocalizationKey: {_key: '{2}{1}{0}'}, InReplacement1: "
         "a, InReplacement2: b, InReplacement3: c, OutText: $Label.text}",
         "cba"},
        {"GetLocalizationKeyTextWithFourPlaceholderNode: {InLocalizationKey: {_key: '{3}{2}{1}{0}'}, InReplacement1: "
         "a, InReplacement2: b, InReplacement3: c, InReplacement4: d, OutText: $Label.text}",
         "dcba"},
    };
    for (const auto& [node, expected] : cases) {
        const auto object = Spawn("{Label: , BehaviourTreeOwner: {autoStart: true, root: [{" + node + "}]}}");
        Step();
        EXPECT_EQ(object->GetComponent<Label>()->Text(), expected) << node;
    }

    const auto sign = Spawn(R"({UiRect: [10, 10], Label: {wrap: false}, ResizeToFitText: {_sourceTextField: ^self},
                                LocalizedText: {_textfields: [^self], _localizationKeys: [texts#hello]}})");
    // LocalizedText has not filled the label yet, so the rect keeps its first width until the
    // step.
    EXPECT_EQ(sign->GetComponent<UiRect>()->Size().x, 100);
    Step();
    EXPECT_FLOAT_EQ(sign->GetComponent<UiRect>()->Size().x,
                    sign->GetComponent<Label>()->PreferredSize("Hello NAME").x + 50);
    // No step is needed here: the new text resizes the rect at once, and the width stops at 1000.
    sign->GetComponent<Label>()->SetText(std::string(500, 'm'));
    EXPECT_EQ(sign->GetComponent<UiRect>()->Size().x, 1000);
}

TEST_F(Texts, AnAffixMakesATextId) {
    AddContent({{"affixes.yaml", "{asset: Affixes, Name: {asset: Affix, _format: 'item.{0}.name'}}"}});
    EXPECT_EQ(Load<Affixes>("affixes")->Name->Format(FormatArguments{7}), "item.7.name");
}

// The columns that a text needs come from the `bake` entries of the language table, which is why
// it is packed along. In the `comma` case the unquoted comma ends the value, so YAML reads
// `please` as a further key. 0xDF alone is no complete UTF-8 character.
TEST_F(Texts, ThePackerRefusesATextThatIsNotInEveryLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"texts:\n  fine: {en: a, de: b}\n  half: {en: a}",
         "more.yaml:3: 'half' has no text in 'de'; write one under 'de'"},
        {"texts: {shop/buy: {en: Buy, de: Kaufen}}",
         "more.yaml:1: a text id cannot contain '/' or '#'; part it with '.', as in 'merchant.buy'"},
        {"texts: {comma: {en: Yes, please, de: Ja}}",
         "more.yaml:1: unknown language 'please'; quote a text that has a comma, a colon or braces, as in {text: "
         "\"Hello, you\"}"},
        {"texts:\n  hi:\n    en: Hi\n    de-DE: Hallo",
         "more.yaml:4: unknown language 'de-DE'; did you mean 'de'? The languages are 'de' and 'en'; write each text "
         "under one of them"},
        {"texts: {hi: {en: Hi, de: Hallo, fr: Salut}}",
         "more.yaml:1: unknown language 'fr'; the languages are 'de' and 'en'; write each text under one of them"},
        {"texts:\n  twin: {en: a, de: b}\n  TWIN: {en: a, de: b}",
         "more.yaml:3: 'TWIN' differs from 'twin' at more.yaml:2 only in letter case; rename one of them"},
        {"texts:\n  yield:\n    en: Yields <b>{0}</b>\n    de: Ertrag <b>{0}",
         "more.yaml:4: the text 'yield' in 'de' leaves <b> open; close it with </b>"},
        {"texts: {left: {en: \"{0} of {1} left\", de: \"noch {1}\"}}",
         "more.yaml:1: the text 'left' in 'de' has the placeholders {1}, but in 'en' {0}, {1}; use those of 'en', each "
         "at least once"},
        {"texts: {left: {en: \"{0} left\", de: \"noch {0}, von {2}\"}}",
         "more.yaml:1: the text 'left' in 'de' has the placeholders {0}, {2}, but in 'en' {0}; use those of 'en', each "
         "at least once"},
        {"texts: {left: {en: \"{0} left\", de: \"noch {0\"}}",
         "more.yaml:1: the text 'left' in 'de' has a stray brace; write the placeholders as in 'en', and {{ and }} for "
         "a brace"},
        {"texts:\n  gone: {en: Gone, de: \"Wei\xDF\"}",
         "more.yaml:2: the byte 0xDF is not UTF-8; save the file as UTF-8"},
    };
    for (const auto& [yaml, fault] : cases) {
        // The lambda stands in parentheses because the macro would otherwise split it at the
        // commas inside its braces.
        EXPECT_THAT(([&] { AddContent({{"languages.yaml", kLanguages}, {"more.yaml", yaml}}); }),
                    testing::ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

TEST_F(Texts, ThePackerSaysAllThatALanguageLacksAtOnce) {
    const char* more = "texts:\n  a: {en: a, de: a}\n  b: {en: b}\n  c:\n    en: c\n  d: {en: d, de: \"<b>d\"}";
    EXPECT_THAT(
        ([&] { AddContent({{"languages.yaml", kLanguages}, {"more.yaml", more}}); }),
        testing::ThrowsMessage<ContentError>(testing::StrEq(
            "more.yaml:3: 'b' has no text in 'de'; write one under 'de'\nmore.yaml:4: 'c' has no text in 'de'; write "
            "one under 'de'\nmore.yaml:6: the text 'd' in 'de' leaves <b> open; close it with </b>")));
}

/// What the packer makes of `more.yaml` beside the languages: nothing when it packs, else all that it says.
/// What the packer refuses of `sources`, one fault a line; empty when it takes them.
std::string PackFaults(const Pack::Files& sources) {
    // The library is built only to see whether its constructor throws. Just ContentError is turned
    // into text; another exception still fails the test.
    try {
        Pack::Library(sources, Pack::AllAssetKinds());
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

// The second parameter is for tests that change the language table.
std::string PackFaults(const std::string& more, const std::string& languages = kLanguages) {
    return PackFaults(Pack::Files{{"languages.yaml", languages}, {"more.yaml", more}});
}

// `{{{0}}}` reads as a doubled brace, a placeholder and a doubled brace, so 7 shows as {7}; the
// German `{{ {0} }}` gives { 7 }. Both use {0}, so they agree.
TEST_F(Texts, ThePackerTakesEveryTranslationThatPlaysAsWritten) {
    // Placeholders in any order and as often as wanted, with widths and formats; doubled braces; a source whose own
    // braces make no placeholder, shown as it stands; a lone '<' or '>', and letters beyond ASCII, shown as text.
    const char* cases[] = {
        R"(texts: {of: {en: "{0} of {1}", de: "{1} von {0}"}})",
        R"(texts: {again: {en: "{0}!", de: "{0}, ja {0}!"}})",
        R"(texts: {coins: {en: "{0:N0} coins, {1,-4}|", de: "{0,8:N0} Münzen, {1,4:00}|"}})",
        R"(texts: {set: {en: "{{{0}}}", de: "{{ {0} }}"}})",
        R"(texts: {smile: {en: "Hi :-}", de: "Hallo :-} {x"}})",
        R"(texts: {less: {en: "1 < 2 & 3 > 0", de: "a <- b > c, Größe „groß“ – 3 €"}})",
        R"(texts: {tags: {en: "<b>{0}</b> <color=#FF0000><size=75%>{1}</size></color><br>", de: "<u>{1}</u> {0}"}})",
    };
    for (const char* yaml : cases) EXPECT_EQ(PackFaults(yaml), "") << yaml;
}

TEST_F(Texts, ThePlaceholdersOfATranslationAreThoseOfTheDefaultCulturesLanguage) {
    // de-DE is the default culture here; en-US stands first in the table.
    std::string languages = kLanguages;
    // 25 is the length of the text that is replaced. The indentation before it stays, so only the
    // added line brings its own four spaces. The code has to change with the index, since the
    // packer compares the two.
    languages.replace(languages.find("_indexOfDefaultCulture: 2"), 25,
                      "_indexOfDefaultCulture: 1\n    _defaultCultureCode: de-DE");
    const char* yaml = "texts:\n  left: {en: \"{0} of {1} left\", de: \"noch {1}\"}\n  in: {en: \"{0}\", de: \"{0}\"}";
    EXPECT_EQ(PackFaults(yaml, languages),
              "more.yaml:2: the text 'left' in 'en' has the placeholders {0}, {1}, but in 'de' {1}; use those of 'de', "
              "each at least once");
}

TEST_F(Texts, ADefaultCultureThatTheCulturesDoNotBearOutIsToldWhatToChange) {
    // With no `_defaultCultureCode` written, en-US is expected. Index 1 is de-DE and contradicts
    // that; 6 is just past the six cultures, whose indexes are 0 to 5; and it-IT is not in the
    // table at all.
    const std::pair<const char*, const char*> cases[] = {
        {"_indexOfDefaultCulture: 1",
         "Index of default culture does not match expected default culture. Expected (en-US) but was (de-DE); set "
         "_indexOfDefaultCulture to 2, where en-US stands in _cultures, or _defaultCultureCode to de-DE"},
        {"_indexOfDefaultCulture: 6",
         "Index of default culture is not valid (6); set _indexOfDefaultCulture to 2, where en-US stands in _cultures"},
        {"_indexOfDefaultCulture: 2\n    _defaultCultureCode: it-IT",
         "Default culture it-IT was not found; add it to _cultures, or set _defaultCultureCode to one of de-CH, "
         "de-DE, en-US, hu-HU, xx-YY, fr-FR"},
    };
    for (const auto& [written, fault] : cases) {
        std::string languages = kLanguages;
        languages.replace(languages.find("_indexOfDefaultCulture: 2"), 25, written);
        EXPECT_EQ(PackFaults("texts: {hi: {en: Hi, de: Hallo}}", languages), std::string("languages.yaml:9: ") + fault)
            << written;
    }
}

TEST_F(Texts, ANewLanguageWithoutACultureIsToldToAddOneBeforeItsTexts) {
    std::string languages = kLanguages;
    languages.replace(languages.find("  cultures:"), 0, "  it-IT: {asset: LanguageData, bake: it}\n");
    EXPECT_EQ(PackFaults("texts: {hi: {en: Hi, de: Hallo}}", languages),
              "languages.yaml:9: the language 'it-IT' has no culture; add {CultureCode: it-IT, LanguageCode: it, Guid: "
              "!guid languages#it-IT} to the '_cultures' of 'languages#cultures'");
}

TEST_F(Texts, ThePackerSaysEachFaultOfTheTextsOnceInTheOrderOfFilesAndLines) {
    // Three languages are baked from two columns; an unknown column is not said again as a text that a language lacks.
    EXPECT_EQ(PackFaults({
                  {"languages.yaml", kLanguages},
                  {"b.yaml", "texts:\n  b1: {en: a, de: \"a</b>\"}\n  b2: {en: \"<i>a\", de: a}"},
                  {"a.yaml", "texts:\n  a1:\n    en: a\n    de-DE: a\n  a2: {en: \"{0}\", de: \"{0} {1}\"}"},
              }),
              "a.yaml:4: unknown language 'de-DE'; did you mean 'de'? The languages are 'de' and 'en'; write each text "
              "under one of them\n"
              "a.yaml:5: the text 'a2' in 'de' has the placeholders {0}, {1}, but in 'en' {0}; use those of 'en', each "
              "at least once\n"
              "b.yaml:2: the text 'b1' in 'de' closes </b> with no <b> open; leave it out, or open it before\n"
              "b.yaml:3: the text 'b2' in 'en' leaves <i> open; close it with </i>");
}

// Beside a source with a placeholder, a lone brace in the translation is refused, as in `noch {0`
// above.
TEST_F(Texts, ThePackerTakesABraceOfATranslationWhoseSourceHasNoPlaceholder) {
    // Such a text is shown as it stands whether it is looked up with arguments or without.
    EXPECT_EQ(PackFaults("texts: {smile: {en: \"Smile :)\", de: \"Lächeln :-}\"}}"), "");
}

TEST_F(Texts, ThePackerRefusesASourceTextWhosePlaceholdersCannotBeFilled) {
    // With arguments the stray brace is a format error, so the player sees "{0} left }" unfilled.
    EXPECT_THAT(PackFaults(R"(texts: {left: {en: "{0} left }", de: "noch {0}"}})"),
                testing::StrEq("more.yaml:1: the text 'left' in 'en' has a stray brace, so the game shows it with its "
                               "placeholders unfilled; write {{ and }} for a brace"));
    // Its translations are still held to the placeholders that it has.
    EXPECT_EQ(PackFaults("texts:\n  left:\n    en: \"{0} left }\"\n    de: \"noch {1}\""),
              "more.yaml:3: the text 'left' in 'en' has a stray brace, so the game shows it with its placeholders "
              "unfilled; write {{ and }} for a brace\n"
              "more.yaml:4: the text 'left' in 'de' has the placeholders {1}, but in 'en' {0}; use those of 'en', each "
              "at least once");
}

// The text fault does not end the run: the unknown policy in `sound.yaml` is still found and
// follows on a line of its own.
TEST_F(Texts, ThePackerSaysTheFaultsOfTextsAndOfOtherAssetsInOneRun) {
    EXPECT_EQ(PackFaults({
                  {"languages.yaml", kLanguages},
                  {"more.yaml", "texts: {bold: {en: \"<b>a\", de: a}}"},
                  {"sound.yaml", "{asset: AudioAsset, whenMultipleInstances: Sometimes}"},
              }),
              "more.yaml:1: the text 'bold' in 'en' leaves <b> open; close it with </b>\n"
              "sound.yaml:1: MultipleInstancesPolicy has no value 'Sometimes'; use 'OverrideExisting', 'DontPlay' or "
              "'AlwaysPlay'");
}

}  // namespace
}  // namespace VEK::Pelora

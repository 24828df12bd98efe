/*
 * Turns lists of texts into localization keys and bakes the translations of each language asset. A
 * bake first makes sure that a culture points at the language, then walks the texts of all lists,
 * checks each against the known languages, the markup, the typefaces and the placeholders of the
 * source language, and appends it to "_translations". The source language is the one that the
 * default culture names. Faults of single texts are gathered during the walk and thrown together
 * after it, so a bake yields either the whole list or none.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/BundleFormat.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/system/CompositeFormat.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "pack/game/Entities.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

// BakeLanguage reads the lists back under this name, and MakeKey writes the same word by hand in
// its "texts#" prefix, so the two change together.
constexpr const char* kListKey = "texts";
constexpr const char* kLanguageType = "LanguageData";
constexpr const char* kCulturesType = "LanguageDataAssets";

std::vector<PackedAsset> MakeKey(const std::string& id, const Data& translations) {
    if (id.find_first_of("/#") != std::string::npos)
        translations.Fail("a text id cannot contain '/' or '#'; part it with '.', as in 'merchant.buy'");
    // The id "merchant.buy" becomes the asset "texts#merchant.buy". Its data stays empty because
    // the translations are stored with the languages, by BakeLanguage.
    return {{"texts#" + id, AssetKind::DataAsset, "LocalizationKey", Data::Map()}};
}

// Lists the "bake" value of each language asset once, in asset order, even where several assets
// share it. Language assets without one are passed over.
std::vector<std::string> BakedLanguages(const BakeContext& context) {
    std::vector<std::string> languages;
    for (const PackedAsset& asset : context.Assets()) {
        const Data* bake = asset.type == kLanguageType ? asset.data.Find("bake") : nullptr;
        if (bake && std::ranges::count(languages, bake->AsText()) == 0) languages.push_back(bake->AsText());
    }
    return languages;
}

/// The language of the default culture, which the translations follow; empty where the cultures do not say. Their
/// own check says what is wrong with them.
std::string SourceLanguage(const BakeContext& context) {
    const auto& assets = context.Assets();
    const auto cultures = std::ranges::find(assets, kCulturesType, &PackedAsset::type);
    const Data* list = cultures == assets.end() ? nullptr : cultures->data.Find("_cultures");
    const Data* index = cultures == assets.end() ? nullptr : cultures->data.Find("_indexOfDefaultCulture");
    // A missing index counts as 0, the first culture, while one that is written but is no number
    // leaves `at` empty and ends the search on the next line.
    const std::optional<int> at = index ? ParseInt(index->Scalar()) : 0;
    // This has to come before the list is indexed: with two cultures, 0 and 1 pass, and -1 or 2
    // give no source language. ssize keeps the comparison signed.
    if (!list || !list->IsList() || !at || *at < 0 || *at >= std::ssize(list->Children())) return "";
    const Data* guid = list->Children()[static_cast<std::size_t>(*at)].Find("Guid");
    for (const PackedAsset& asset : assets) {
        const Data* bake = asset.type == kLanguageType ? asset.data.Find("bake") : nullptr;
        // The culture holds only a GUID, so the language is found by working out the GUID of each
        // language asset's name and comparing.
        if (bake && guid && GuidOf(asset.name) == guid->Scalar()) return bake->Scalar();
    }
    return "";
}

/// The game reaches a language only through its culture, whose line names the language's asset by its GUID.
void RequireCulture(const Data& language, const BakeContext& context) {
    const auto& assets = context.Assets();
    const auto cultures = std::ranges::find(assets, kCulturesType, &PackedAsset::type);
    const Data* list = cultures == assets.end() ? nullptr : cultures->data.Find("_cultures");
    if (list && !list->IsList()) return;  // their own check says so
    for (const PackedAsset& asset : assets) {
        const Data* bake = asset.type == kLanguageType ? asset.data.Find("bake") : nullptr;
        // `language` does not say which asset it came from, so its asset is recognised by a "bake"
        // with the same place and the same value.
        if (!bake || bake->origin.Where() != language.origin.Where() || bake->Scalar() != language.Scalar()) continue;
        // Where there is no culture asset or no "_cultures" at all, `list` is null and the
        // language counts as having no culture.
        const bool hasCulture = list && std::ranges::any_of(list->Items(), [&](const Data& culture) {
                                    const Data* guid = culture.Find("Guid");
                                    return guid && guid->Scalar() == GuidOf(asset.name);
                                });
        if (hasCulture) continue;
        // Keeps what follows the '#', as "de" in "languages#de". In a name without '#', npos + 1
        // wraps to 0 and the whole name is kept.
        const std::string code = asset.name.substr(asset.name.find('#') + 1);
        const std::string line =
            "{CultureCode: " + code + ", LanguageCode: " + language.AsText() + ", Guid: !guid " + asset.name + "}";
        language.Fail("the language '" + code + "' has no culture; add " + line + " to the '_cultures' of " +
                      (cultures == assets.end() ? "a " + std::string(kCulturesType) : "'" + cultures->name + "'"));
    }
}

void RequireLanguages(const Data& translations, const std::vector<std::string>& languages) {
    for (std::size_t i = 0; i < translations.Keys().size(); ++i) {
        const std::string& key = translations.Keys()[i];
        if (std::ranges::count(languages, key) > 0) continue;
        const Data& value = translations.Children()[i];
        // "de-DE" is the culture of the language "de".
        const std::string language = key.substr(0, key.find_first_of("-_"));
        // A key without '-' or '_' stays whole in `language`. It was just found to be unknown, so
        // it goes on to the search for a similar name.
        const std::string nearest = std::ranges::count(languages, language) > 0 ? "; did you mean '" + language + "'?"
                                                                                : SuggestNearest(key, languages);
        if (nearest.empty() && value.IsNull()) {
            value.Fail("unknown language '" + key + "'" + AdviceOnUnknownKey(key, value, {}));
        }
        value.Fail("unknown language '" + key + "'" + (nearest.empty() ? "; the" : nearest + " The") +
                   " languages are " + QuotedList(languages, "and") + "; write each text under one of them");
    }
}

// Writes the indices 0 and 2 as "{0}, {2}" for the message of RequirePlaceholdersOf.
std::string Placeholders(const std::vector<int>& indices) {
    std::vector<std::string> written;
    for (const int index : indices) written.push_back("{" + std::to_string(index) + "}");
    return written.empty() ? "none" : Join(written, ", ");
}

/// The game fills a text that has placeholders only where all of its braces make sense; any other it shows as it
/// stands.
void RequireFillable(const Data& text, const std::string& about) {
    if (WellFormedPlaceholderIndices(text.Scalar()).empty()) return;
    try {
        // Only whether this throws matters. The first reading skips braces that make no sense,
        // this one refuses them: "Buy {0} for {" has the index 0 and then fails here, while "a {
        // b" has no index and returned above.
        PlaceholderIndices(text.Scalar());
    } catch (const FormatError&) {
        text.Fail(about +
                  " has a stray brace, so the game shows it with its placeholders unfilled; write {{ and }} for "
                  "a brace");
    }
}

/// The game fills a translation with the arguments of the source's placeholders. Where the source has none, it shows
/// the translation as it stands, whatever its braces.
void RequirePlaceholdersOf(const Data& source, const Data& text, const std::string& about, const std::string& of) {
    const std::vector<int> wanted = WellFormedPlaceholderIndices(source.Scalar());
    std::vector<int> found = WellFormedPlaceholderIndices(text.Scalar());
    if (!wanted.empty()) {
        try {
            // Once the source has placeholders the game will fill this text, so the strict reading
            // replaces the lenient one, and a stray brace gets its own message instead of a list
            // of differing placeholders.
            found = PlaceholderIndices(text.Scalar());
        } catch (const FormatError&) {
            text.Fail(about + " has a stray brace; write the placeholders as in '" + of +
                      "', and {{ and }} for a brace");
        }
    }
    // With "{0} of {1}" as the source, a translation with only "{0}" fails. So does one with "{0}"
    // where the source has none, since nothing would fill it.
    if (found == wanted) return;
    text.Fail(about + " has the placeholders " + Placeholders(found) + ", but in '" + of + "' " + Placeholders(wanted) +
              "; use those of '" + of + "', each at least once");
}

/// Line breaks and tabs are laid out, not drawn.
bool IsDrawn(char32_t character) {
    return character >= 0x20 && character != 0x7F;
}

/// What of a text the game prints otherwise than its writer meant, though its tags are sound: an entity such as
/// "&amp;", which it prints as typed, or a letter that its typeface lacks, which shows as a box (the bold typeface's,
/// inside <b>). Empty when there is nothing.
std::string UnprintedFaultOf(std::string_view text) {
    // The search runs on the raw text, before tags are parsed. It resumes one byte after each '&'
    // that stands for itself: in "a & b &amp;" the first '&' reaches the ';' but has spaces in its
    // name, and the second one is the entity.
    for (size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        if (const std::string_view entity = EntityAt(text, at); !entity.empty()) {
            return fmt::format(
                "has the entity {}, which the game prints as typed; write the letter that it stands for itself",
                entity);
        }
    }
    const auto& typefaces = Engine::Global<Engine::DefaultTypefaces>();
    const RichText shown = RichText::Parse(text, 1);
    for (const TextSpan& span : shown.spans) {
        const Typeface& typeface = span.emphasis.bold ? *typefaces.bold : *typefaces.regular;
        // Spans count in the plain text, without tags, and substr takes a length, hence the
        // subtraction. The view points into `shown`, which must outlive the loop.
        const std::string_view letters = std::string_view(shown.plain).substr(span.begin, span.end - span.begin);
        for (size_t at = 0; at < letters.size(); at = Engine::Utf8::Next(letters, at)) {
            const char32_t character = Engine::Utf8::At(letters, at);
            if (!IsDrawn(character) || typeface.Draws(character)) continue;
            // The cast gives fmt a plain integer, as it does not format char32_t. Four digits are
            // the minimum: 0xE9 shows as U+00E9, 0x1F600 as U+1F600.
            return fmt::format(
                "has the letter \"{}\" (U+{:04X}), which the game's typeface lacks, so it shows as a box; "
                "leave it out, or write a letter that the typeface has",
                letters.substr(at, Engine::Utf8::Next(letters, at) - at), static_cast<std::uint32_t>(character));
        }
    }
    return "";
}

/// A text whose source has no placeholders is shown as written, so "{{" shows both of its braces.
void WarnOfDoubledBraces(const Data& source, const Data& text, const std::string& about) {
    const std::string& said = text.Scalar();
    // Where the source has placeholders the text is filled, and filling turns a doubled brace into
    // one, so there is nothing to warn of.
    if (!WellFormedPlaceholderIndices(source.Scalar()).empty()) return;
    if (said.find("{{") == std::string::npos && said.find("}}") == std::string::npos) return;
    Global<ContentWarnings>().Add(text.origin, about +
                                                   " has no placeholder, so the game shows it as written, with "
                                                   "both braces of each \"{{\" and \"}}\"; write one brace");
}

/// `language` is the key under which each text has this translation.
Data BakeLanguage(const Data& language, BakeContext& context) {
    // This stands outside the collected checks, so a language without a culture fails before any
    // of its texts is looked at.
    RequireCulture(language, context);
    const std::vector<std::string> languages = BakedLanguages(context);
    const std::string source = SourceLanguage(context);
    // Spans all the lists, so an id repeated in another list is caught too. Ignoring case makes
    // "Shop.Title" and "shop.title" collide, and the spelling kept from the first one tells a
    // repeat from a difference in case.
    std::map<std::string, const Data*, LessIgnoringCase> ids;
    Data pairs = Data::List();
    // Each text is checked on its own, so that a new language learns of all that it lacks at once.
    ContentFaults faults;
    for (const Data& texts : context.Lists(kListKey)) {
        for (std::size_t i = 0; i < texts.Keys().size(); ++i) {
            const std::string& id = texts.Keys()[i];
            const Data& translations = texts.Children()[i];
            faults.Collect([&] {
                if (const auto [other, isNew] = ids.emplace(id, &translations); !isNew) {
                    const std::string otherPlace = other->second->origin.Where();
                    translations.Fail(other->first == id ? "'" + id + "' is written at " + otherPlace + " too; keep one"
                                                         : "'" + id + "' differs from '" + other->first + "' at " +
                                                               otherPlace + " only in letter case; rename one of them");
                }
                // Comes before the lookup, so that a misspelt language is named as unknown rather
                // than reported as a missing text.
                RequireLanguages(translations, languages);
                const Data* text = translations.Find(language.AsText());
                // The lines below dereference `text`, so they rely on Fail leaving this lambda.
                if (!text || text->IsNull())
                    translations.Fail("'" + id + "' has no text in '" + language.AsText() + "'; write one under '" +
                                      language.AsText() + "'");
                const std::string about = "the text '" + id + "' in '" + language.AsText() + "'";
                // Markup is checked first because UnprintedFaultOf parses the tags and takes them
                // to be sound.
                if (const std::string fault = RichText::FaultOf(text->AsText()); !fault.empty()) {
                    text->Fail(about + " " + fault);
                }
                if (const std::string fault = UnprintedFaultOf(text->AsText()); !fault.empty()) {
                    text->Fail(about + " " + fault);
                }
                if (Trim(text->AsText()).empty())
                    text->Fail(about + " is empty, so the game shows an empty line, button or title; write the text");
                const Data* original = source == language.AsText() ? nullptr : translations.Find(source);
                // Without a usable original, as when this is the source language itself, the text
                // is measured against its own placeholders.
                WarnOfDoubledBraces(original && original->IsScalar() ? *original : *text, *text, about);
                if (source == language.AsText()) RequireFillable(*text, about);
                if (original && original->IsScalar()) RequirePlaceholdersOf(*original, *text, about, source);
                // Reached only by a text that passed each check. The key is the bare id, without
                // "texts#", and the value keeps its outer spaces, which were trimmed only for the
                // test above.
                pairs.Append(Data::Map({{"Key", id}, {"Value", text->AsText()}}));
            });
        }
    }
    // Must come before the return, since `pairs` lacks the texts that failed.
    faults.ThrowIfAny();
    return Data::Map({{"_translations", pairs}});
}

}  // namespace

void AddTextKinds(AssetKinds& kinds) {
    kinds.lists[kListKey] = MakeKey;
    kinds.bakers[kLanguageType] = BakeLanguage;
}

}  // namespace Pack

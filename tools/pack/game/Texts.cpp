#include <map>

#include "engine/core/Strings.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr const char* kListKey = "texts";
constexpr const char* kLanguageType = "LanguageData";

std::vector<PackedAsset> MakeKey(const std::string& id, const Data& translations) {
    if (id.find_first_of("/#") != std::string::npos) translations.Fail("a text id cannot contain '/' or '#'");
    return {{"texts#" + id, AssetKind::DataAsset, "LocalizationKey", Data::Map()}};
}

std::vector<std::string> BakedLanguages(const BakeContext& context) {
    std::vector<std::string> languages;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type == kLanguageType && asset.data.Find("bake")) languages.push_back(asset.data["bake"].AsText());
    }
    return languages;
}

/// `language` is the key under which each text has this translation.
Data BakeLanguage(const Data& language, BakeContext& context) {
    const std::vector<std::string> languages = BakedLanguages(context);
    std::map<std::string, const Data*, LessIgnoringCase> ids;
    Data pairs = Data::List();
    for (const Data& texts : context.Lists(kListKey)) {
        for (std::size_t i = 0; i < texts.Keys().size(); ++i) {
            const std::string& id = texts.Keys()[i];
            const Data& translations = texts.Children()[i];
            if (const auto [other, isNew] = ids.emplace(id, &translations); !isNew) {
                const std::string otherPlace = other->second->origin.Where();
                translations.Fail(other->first == id ? "'" + id + "' is written at " + otherPlace + " too; keep one"
                                                     : "'" + id + "' differs from '" + other->first + "' at " +
                                                           otherPlace + " only in letter case; rename one of them");
            }
            // This also catches an unquoted comma, which YAML takes for the start of another key.
            translations.RequireKeysAmong(languages);
            const Data* text = translations.Find(language.AsText());
            if (!text || text->IsNull()) translations.Fail("'" + id + "' has no text in '" + language.AsText() + "'");
            pairs.Append(Data::Map({{"Key", id}, {"Value", text->AsText()}}));
        }
    }
    return Data::Map({{"_translations", pairs}});
}

}  // namespace

void AddTextKinds(AssetKinds& kinds) {
    kinds.lists[kListKey] = MakeKey;
    kinds.bakers[kLanguageType] = BakeLanguage;
}

}  // namespace Pack

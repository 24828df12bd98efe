/*
 * Looks up cultures in the table and checks that its default is consistent. A locale code goes
 * through GetAssetInformation, and a caller that gets null back can turn to DefaultCulture. The
 * default is stored twice, as a code and as an index, so IsAssetValid compares the two and words
 * its errors as instructions for mending the data.
 */
#include "presentation/localization/LanguageDataAssets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace VEK::Pelora {

using CultureRecord = LanguageDataAssets::LanguageDataAssetRecord;

void CultureRecord::Describe(Type<CultureRecord>& type) {
    type.Field("CultureCode", &CultureRecord::CultureCode)
        .Field("LanguageCode", &CultureRecord::LanguageCode)
        .Field("Guid", &CultureRecord::Guid);
}

// SetLanguageAsync puts this in its log line when the language data of a record fails to load.
std::string CultureRecord::ToString() const {
    return "LanguageDataAssetRecord: CultureCode=" + CultureCode + ", LanguageCode=" + LanguageCode + ", Guid=" + Guid +
           " ";
}

void LanguageDataAssets::Describe(Type<LanguageDataAssets>& type) {
    type.Field("_cultures", &LanguageDataAssets::_cultures)
        .Field("_defaultCultureCode", &LanguageDataAssets::_defaultCultureCode)
        .Field("_indexOfDefaultCulture", &LanguageDataAssets::_indexOfDefaultCulture)
        .Check(&LanguageDataAssets::Validate);
}

// A negative index turns into a huge size_t in the cast, so at() throws for it just as for one
// past the end.
const CultureRecord& LanguageDataAssets::DefaultCulture() const {
    return _cultures.at(static_cast<std::size_t>(_indexOfDefaultCulture));
}

const CultureRecord* LanguageDataAssets::GetAssetInformation(const std::string& localeCode) const {
    // With no '-' in the code, find gives npos and substr keeps the whole string, so "en" is its
    // own language.
    const std::string language = localeCode.substr(0, localeCode.find('-'));
    const CultureRecord* sameLanguage = nullptr;
    for (const CultureRecord& record : _cultures) {
        // An exact match ends the search even if a record of the same language came earlier. With
        // en-US and en-GB in the table, both of language "en", "en-us" finds the first and "en-au"
        // ends up with en-GB.
        if (EqualsIgnoringCase(record.CultureCode, localeCode)) return &record;
        // Unlike the culture comparison this one minds case, which is why the caller has to lower
        // the code first.
        if (record.LanguageCode == language) sameLanguage = &record;
    }
    return sameLanguage;
}

bool LanguageDataAssets::IsAssetValid(std::string& errorEncountered) {
    const auto isDefault = [this](const CultureRecord& record) {
        return EqualsIgnoringCase(record.CultureCode, _defaultCultureCode);
    };
    // The code is looked up before the index is examined, because both index errors quote the
    // position found here. An empty table ends in this branch too, with no codes to list.
    const auto defaultAt = std::ranges::find_if(_cultures, isDefault);
    if (defaultAt == _cultures.end()) {
        std::vector<std::string> codes;
        for (const CultureRecord& record : _cultures) codes.push_back(record.CultureCode);
        errorEncountered = "Default culture " + _defaultCultureCode + " was not found; add it to _cultures, or set " +
                           "_defaultCultureCode to one of " + Join(codes, ", ");
        return false;
    }
    // Where the default culture stands, and what to write to make the index say so.
    const std::string setIndex = fmt::format("; set _indexOfDefaultCulture to {0}, where {1} stands in _cultures",
                                             defaultAt - _cultures.begin(), _defaultCultureCode);
    // The range has to be checked first, since the next branch calls DefaultCulture, which throws
    // outside it. With de-DE and en-US in the table, en-US as default and index 0, that next
    // branch reports de-DE and suggests index 1.
    if (_indexOfDefaultCulture < 0 || _indexOfDefaultCulture >= std::ssize(_cultures)) {
        errorEncountered =
            fmt::format("Index of default culture is not valid ({0})", _indexOfDefaultCulture) + setIndex;
    } else if (!isDefault(DefaultCulture())) {
        errorEncountered = "Index of default culture does not match expected default culture. Expected (" +
                           _defaultCultureCode + ") but was (" + DefaultCulture().CultureCode + ")" + setIndex +
                           ", or _defaultCultureCode to " + DefaultCulture().CultureCode;
    } else {
        return true;
    }
    return false;
}

}  // namespace VEK::Pelora

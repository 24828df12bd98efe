/*
 * Stores one language's texts as a list of key and value pairs and converts it to and from the
 * `Translations` map used for lookup. The list can hold an id twice, the map cannot, so duplicates
 * come to light on reading.
 */
#include "presentation/localization/LanguageData.h"

namespace VEK::SolvaneShared::Localization {

void LanguageDataVersion::Describe(Engine::Type<LanguageDataVersion>& type) {
    type.Field("Version", &LanguageDataVersion::Version).Field("DeployTime", &LanguageDataVersion::DeployTime);
}

void LanguageData::SerializableKeyValue::Describe(Engine::Type<SerializableKeyValue>& type) {
    type.Field("Key", &SerializableKeyValue::Key).Field("Value", &SerializableKeyValue::Value);
}

void LanguageData::Describe(Engine::Type<LanguageData>& type) {
    type.Field("Version", &LanguageData::Version).Field("_translations", &LanguageData::_translations);
}

Core::Localization::Translations LanguageData::GetTranslations() const {
    Core::Localization::Translations translations;
    for (const auto& [id, text] : _translations) {
        // emplace() keeps the first entry and reports the clash, so "Menu_Ok" followed by
        // "menu_ok" throws instead of silently losing a text.
        if (!translations.emplace(id, text).second)
            throw std::runtime_error(Name() + " has the text id " + id + " twice");
    }
    return translations;
}

void LanguageData::SetTranslations(const Core::Localization::Translations& translations) {
    // Replaces the old texts instead of adding to them; `Version` stays as it was.
    _translations.clear();
    for (const auto& [id, text] : translations) _translations.push_back({id, text});
}

}  // namespace VEK::SolvaneShared::Localization

#pragma once

#include "engine/scene/DataAsset.h"
#include "presentation/api/Localize.h"

namespace VEK::SolvaneShared::Localization {

struct LanguageDataVersion {
    static void Describe(Engine::Type<LanguageDataVersion>& type);

    std::string Version;
    /// Seconds since 1970, in decimal.
    std::string DeployTime;
};

/// The texts of one language. The asset's name is its culture code.
class LanguageData : public Engine::DataAsset {
public:
    struct SerializableKeyValue {
        static void Describe(Engine::Type<SerializableKeyValue>& type);

        std::string Key;
        std::string Value;
    };

    static void Describe(Engine::Type<LanguageData>& type);

    const std::string& CultureCode() const { return Name(); }
    /// Throws when two ids are the same apart from letter case.
    Core::Localization::Translations GetTranslations() const;
    void SetTranslations(const Core::Localization::Translations& translations);

    LanguageDataVersion Version;

private:
    std::vector<SerializableKeyValue> _translations;
};

}  // namespace VEK::SolvaneShared::Localization

namespace VEK::Pelora {
using SolvaneShared::Localization::LanguageData;
}

#pragma once

#include "presentation/api/Localize.h"

// The text engine's own file forms, for tools. The game's languages come in bundles.
namespace Core::Localization {

struct LanguageFile {
    /// Empty where the form does not say.
    std::string cultureCode;
    LanguageVersion version;
    /// Of ids that differ only in letter case, the first.
    Translations texts;
};

namespace LocaXmlSerializer {

/// `<keys><project versionNo="7" deployTime="0"/><text id="hello" name="Hello"/></keys>`. Throws std::runtime_error.
LanguageFile Deserialize(const std::string& xml);

}  // namespace LocaXmlSerializer

namespace BinarySerializer {

/// The culture code, version and deploy time, then ids and texts in turn to the end. Each is UTF-8 after its length in
/// bytes, which has seven bits to the byte, lowest first. Throws std::runtime_error.
LanguageFile Deserialize(std::string_view bytes);

}  // namespace BinarySerializer

namespace FileHelper {

/// Text or bytes. Makes the folder if need be.
void Write(std::string folder, const std::string& fileName, std::string_view content);

}  // namespace FileHelper
}  // namespace Core::Localization

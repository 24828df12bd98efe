/*
 * Turns XML text or packed bytes into a LanguageFile, and writes content out to a file. The byte
 * reader works on one shrinking view: each text taken moves the view on, so the order of the reads
 * is the order of the format. A read that fails throws and leaves no partial result.
 */
#include "presentation/localization/core/LanguageFiles.h"

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Files.h"

namespace Core::Localization {
namespace {

std::string TakeText(std::string_view& bytes) {
    constexpr int kMostLengthBits = 35;
    std::size_t length = 0;
    // Seven bits a byte up to 35 makes five length bytes at most. A length still unfinished by
    // then, or cut off by the end of the data, falls through to the throw.
    for (int shift = 0; shift < kMostLengthBits && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        // For example, 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= std::size_t{byte & 0x7FU} << shift;
        if (byte & 0x80U) continue;
        if (length > bytes.size()) break;
        // The exchange moves the caller's view past the text and hands back the old view, from
        // which the text is cut.
        return std::string(std::exchange(bytes, bytes.substr(length)).substr(0, length));
    }
    throw std::runtime_error("The language file is damaged");
}

}  // namespace

LanguageFile LocaXmlSerializer::Deserialize(const std::string& xml) {
    std::istringstream stream(xml);
    boost::property_tree::ptree document;
    read_xml(stream, document);

    LanguageFile language;
    for (const auto& [tag, element] : document.get_child("keys")) {
        const auto attribute = [&](const std::string& name) { return element.get<std::string>("<xmlattr>." + name); };
        if (tag == "project") language.version = {attribute("versionNo"), attribute("deployTime")};
        if (tag == "text") language.texts.emplace(attribute("id"), attribute("name"));
    }
    return language;
}

LanguageFile BinarySerializer::Deserialize(std::string_view bytes) {
    // Braced initialisers are evaluated left to right, which keeps these three reads in file
    // order.
    LanguageFile language{.cultureCode = TakeText(bytes), .version = {TakeText(bytes), TakeText(bytes)}};
    while (!bytes.empty()) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        std::string id = TakeText(bytes);
        language.texts.emplace(std::move(id), TakeText(bytes));
    }
    return language;
}

void FileHelper::Write(std::string folder, const std::string& fileName, std::string_view content) {
    if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
    Engine::WriteFileAtomically(folder + fileName, content);
}

}  // namespace Core::Localization

#include "engine/render/gl/DrawingVariants.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Engine::Gl {
namespace {

/// Far more than a world uses; a file that lists more is not this one's.
constexpr size_t kMostVariants = 256;

std::optional<DrawingVariant> ParseVariant(std::string_view line) {
    const std::vector<std::string> fields = Split(std::string(line), ' ');
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> features = ParseInt(fields[0]);
    const std::optional<int> isDoubleSided = ParseInt(fields[1]);
    const std::optional<int> isBlended = ParseInt(fields[2]);
    const auto isFlag = [](std::optional<int> value) { return value == 0 || value == 1; };
    if (!features || *features < 0 || !isFlag(isDoubleSided) || !isFlag(isBlended)) return std::nullopt;
    return DrawingVariant{static_cast<uint32_t>(*features), *isDoubleSided == 1, *isBlended == 1};
}

}  // namespace

std::set<DrawingVariant> ReadDrawingVariants(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return {};
    std::set<DrawingVariant> variants;
    for (const std::string& line : Split(*text, '\n')) {
        if (line.empty()) continue;
        const std::optional<DrawingVariant> variant = ParseVariant(line);
        if (!variant || variants.size() == kMostVariants) {
            LogWarning(
                fmt::format("The drawing variants in {} are damaged; they are found again as they are drawn", path));
            return {};
        }
        variants.insert(*variant);
    }
    return variants;
}

void WriteDrawingVariants(const std::string& path, const std::set<DrawingVariant>& variants) {
    std::string text;
    for (const DrawingVariant& variant : variants) {
        text += fmt::format("{} {:d} {:d}\n", variant.features, variant.isDoubleSided, variant.isBlended);
    }
    WriteFileAtomically(path, text);
}

}  // namespace Engine::Gl

/*
 * Keeps drawing variants between runs as text, one line for each with its features as a number and
 * two flags. Reading is all or nothing: one line that fails to parse, or one too many, gives up
 * the whole file with a warning, while a file that cannot be read gives an empty set silently.
 * Writing cuts the list to the same limit that reading enforces.
 */
#include "engine/render/gl/DrawingVariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/gl/Program.h"

namespace Engine::Gl {
namespace {

/// Room for the most lines; a larger file is not read at all.
constexpr std::uintmax_t kMostBytes = kMostDrawingVariants * 16;

std::optional<DrawingVariant> ParseVariant(std::string_view line) {
    const std::vector<std::string> fields = Split(std::string(line), ' ');
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> features = ParseInt(fields[0]);
    const std::optional<int> isDoubleSided = ParseInt(fields[1]);
    const std::optional<int> isBlended = ParseInt(fields[2]);
    // An empty optional equals neither 0 nor 1, so a field that failed to parse is refused here
    // too.
    const auto isFlag = [](std::optional<int> value) { return value == 0 || value == 1; };
    // A feature that this build does not know would be compiled as some other variant, if at all.
    const bool isKnown = features && *features >= 0 && (static_cast<uint32_t>(*features) & ~kAllFeatures) == 0;
    if (!isKnown || !isFlag(isDoubleSided) || !isFlag(isBlended)) return std::nullopt;
    return DrawingVariant{static_cast<uint32_t>(*features), *isDoubleSided == 1, *isBlended == 1};
}

}  // namespace

std::set<DrawingVariant> ReadDrawingVariants(const std::string& path) {
    const auto reject = [&path] {
        LogWarning(fmt::format(
            "The drawing variants in {} are damaged or of another version; they are found again as they are drawn",
            path));
        return std::set<DrawingVariant>{};
    };
    std::error_code error;
    // On failure `file_size` returns the largest value, which would pass for a huge file; `!error`
    // leaves that case to `ReadFile`.
    if (std::filesystem::file_size(path, error) > kMostBytes && !error) return reject();
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return {};
    std::set<DrawingVariant> variants;
    for (const std::string& line : Split(*text, '\n')) {
        if (line.empty()) continue;
        const std::optional<DrawingVariant> variant = ParseVariant(line);
        // The size is checked before inserting, so once 256 variants are held any further line,
        // even a repeated one, rejects the file.
        if (!variant || variants.size() == kMostDrawingVariants) return reject();
        variants.insert(*variant);
    }
    return variants;
}

void WriteDrawingVariants(const std::string& path, std::span<const DrawingVariant> mostUsefulFirst) {
    std::string text;
    for (const DrawingVariant& variant :
         mostUsefulFirst.first(std::min(mostUsefulFirst.size(), kMostDrawingVariants))) {
        // `:d` prints the flags as 0 or 1, the only forms that `ParseVariant` takes.
        text += fmt::format("{} {:d} {:d}\n", variant.features, variant.isDoubleSided, variant.isBlended);
    }
    WriteFileAtomically(path, text);
}

}  // namespace Engine::Gl

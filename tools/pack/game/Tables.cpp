#include <fmt/core.h>

#include <map>
#include <optional>

#include "engine/core/Strings.h"
#include "pack/Library.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using Engine::Data;

/// The rows of the table whose records a field such as resourceId names, which a table lists under "resource".
const Data* RowsNamedBy(std::string_view field, const std::vector<SourceAsset>& assets) {
    if (!field.ends_with("Id") || field.size() == 2) return nullptr;
    const std::string_view key = field.substr(0, field.size() - 2);
    for (const SourceAsset& asset : assets) {
        const Engine::PackedAsset& packed = asset.packed;
        if (packed.kind != Engine::AssetKind::DataAsset || !packed.type.ends_with("TypeSO")) continue;
        if (const Data* rows = packed.data.Find(key); rows && rows->IsList()) return rows;
    }
    return nullptr;
}

/// The id of the one row of that name, where that row writes its id as a number.
std::optional<std::int64_t> IdOfRowNamed(const Data& rows, const std::string& name) {
    std::optional<std::int64_t> found;
    for (const Data& row : rows.Children()) {
        const Data* rowName = row.IsMap() ? row.Find("name") : nullptr;
        if (!rowName || !rowName->IsScalar() || rowName->Scalar() != name) continue;
        const Data* id = row.Find("id");
        const auto number = id && id->IsScalar() ? Engine::ParseInt64(id->Scalar()) : std::nullopt;
        if (found || !number) return std::nullopt;  // two rows of that name, or one without a plain id
        found = number;
    }
    return found;
}

/// For each field below `data` that takes a row's id and names one row by its name instead: the reader's fault there,
/// and the fuller words. A fault that two such fields would word alike, on one line, is left as it stands.
void NameIds(const Data& data, const std::vector<SourceAsset>& assets,
             std::map<std::string, std::optional<std::string>>& fuller) {
    for (std::size_t i = 0; data.IsMap() && i < data.Keys().size(); ++i) {
        const std::string& field = data.Keys()[i];
        const Data& value = data.Children()[i];
        if (!value.IsScalar() || Engine::ParseInt64(value.Scalar())) continue;
        const Data* rows = RowsNamedBy(field, assets);
        const auto id = rows ? IdOfRowNamed(*rows, value.Scalar()) : std::nullopt;
        if (!id) continue;
        const std::string fault =
            fmt::format("{}: expected a whole number, found '{}'", value.origin.Where(), value.Scalar());
        const std::string words = fmt::format("{}; {}Type '{}' is id {}: write {}: {}", fault,
                                              field.substr(0, field.size() - 2), value.Scalar(), *id, field, *id);
        if (const auto [known, isNew] = fuller.emplace(fault, words); !isNew && known->second != words)
            known->second.reset();
    }
    for (const Data& child : data.Children()) NameIds(child, assets, fuller);
}

std::string Explain(const std::string& fault, const std::vector<SourceAsset>& assets) {
    if (!fault.ends_with("'") || fault.find(": expected a whole number, found '") == std::string::npos) return fault;
    std::map<std::string, std::optional<std::string>> fuller;
    for (const SourceAsset& asset : assets) {
        if (asset.packed.kind == Engine::AssetKind::DataAsset && asset.packed.type.ends_with("TypeSO"))
            NameIds(asset.packed.data, assets, fuller);
    }
    const auto known = fuller.find(fault);
    return known != fuller.end() && known->second ? *known->second : fault;
}

}  // namespace

void AddTableKinds(AssetKinds& kinds) {
    kinds.explainReading = Explain;
}

}  // namespace Pack

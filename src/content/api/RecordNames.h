#pragma once

#include "app/api/Toolbox.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

// For developer commands, which take a record by its designer's name.

/// The first of that name, whatever its case; empty when there is none.
template <class TRecord>
Ref<TRecord> FindRecordNamed(std::string_view name) {
    for (const auto& record : Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<TRecord>()) {
        if (EqualsIgnoringCase(record->name, name)) return record;
    }
    return nullptr;
}

template <class TRecord>
std::vector<std::string> AllRecordNames() {
    std::vector<std::string> names;
    for (const auto& record : Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<TRecord>())
        names.push_back(record->name);
    return names;
}

}  // namespace VEK::Pelora

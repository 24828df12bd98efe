/*
 * Turns the compiler's spelling of a run of enum values into parallel lists of names and numbers,
 * which NameOf searches.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Engine {

std::string EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

EnumInfo Detail::ParseEnumerators(const std::type_info& type, std::string_view signature) {
    // The signature ends in "[Values = <(Mood)-1, Mood::Calm, Mood::Cross, (Mood)2, ...>]".
    signature.remove_prefix(signature.find("= <") + 3);
    signature = signature.substr(0, signature.rfind(">]"));
    EnumInfo info{&type};
    std::int64_t value = kLowestNamedValue;
    for (const std::string& entry : Split(signature, ',')) {
        // `Mood::Calm` gives `Calm`, while `(Mood)2` gives `2`, and a number here means that the
        // value has no enumerator.
        const std::string name = entry.substr(entry.find_last_of(":) ") + 1);
        if (!ParseInt64(name)) {
            info.names.push_back(name);
            info.values.push_back(value);
        }
        // Unnamed entries count too, since the position alone gives the value.
        ++value;
    }
    return info;
}

}  // namespace Engine

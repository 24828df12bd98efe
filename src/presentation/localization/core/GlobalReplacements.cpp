/*
 * Keeps named replacement values and puts them into texts wherever the wrapped name occurs. Add
 * refuses a name that is already held, which keeps each name unique for Remove and Apply.
 */
#include "presentation/localization/core/GlobalReplacements.h"

#include <algorithm>

#include "presentation/api/Localize.h"

namespace Core::Localization {

void GlobalReplacements::Add(const std::string& placeholderName, const std::string& replacementValue) {
    if (HasKey(placeholderName)) {
        throw std::logic_error("Already have a global replacement for key '" + placeholderName +
                               "'. Can't add the same key twice.");
    }
    placeholders.emplace_back(placeholderName, replacementValue);
}

bool GlobalReplacements::Remove(const std::string& placeholderName) {
    // True if something was removed; an unknown name gives false and changes nothing.
    return std::erase_if(placeholders, [&](const auto& each) { return each.first == placeholderName; }) > 0;
}

bool GlobalReplacements::HasKey(const std::string& placeholderName) const {
    return std::ranges::any_of(placeholders, [&](const auto& each) { return each.first == placeholderName; });
}

std::string GlobalReplacements::Apply(std::string text) const {
    // Each pass works on the result of the one before, so a value that contains the wrapped name
    // of a later entry has that replaced too, but not that of an earlier one.
    for (const auto& [name, value] : placeholders) text = Engine::ReplaceAll(text, WrapPlaceholderName(name), value);
    return text;
}

std::string GlobalReplacements::WrapPlaceholderName(const std::string& placeholderName) {
    return Localize::WrapPlaceHolderName(placeholderName);
}

}  // namespace Core::Localization

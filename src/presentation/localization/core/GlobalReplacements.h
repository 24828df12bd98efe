/*
 * An interface for replacements that hold across texts, and its implementation as an ordered list.
 * The order matters because Apply runs through the entries one after another.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Core::Localization {

class IGlobalReplacements {
public:
    virtual ~IGlobalReplacements() = default;

    /// Throws std::logic_error when the name is there already.
    virtual void Add(const std::string& placeholderName, const std::string& replacementValue) = 0;
    // Returns whether the name was there.
    virtual bool Remove(const std::string& placeholderName) = 0;
    virtual bool HasKey(const std::string& placeholderName) const = 0;
    /// In the order they were added.
    virtual std::string Apply(std::string text) const = 0;
    // In GlobalReplacements this empties the list, after which names can be added afresh.
    virtual void Dispose() = 0;
};

class GlobalReplacements final : public IGlobalReplacements {
public:
    void Add(const std::string& placeholderName, const std::string& replacementValue) override;
    bool Remove(const std::string& placeholderName) override;
    bool HasKey(const std::string& placeholderName) const override;
    std::string Apply(std::string text) const override;
    void Dispose() override { placeholders.clear(); }

    // Leaves the wrapping to Localize, so both use the same form of placeholder.
    static std::string WrapPlaceholderName(const std::string& placeholderName);

private:
    // Pairs of bare name and value, in a vector to keep the order of adding. Names are wrapped
    // when applied, not when stored.
    std::vector<std::pair<std::string, std::string>> placeholders;
};

}  // namespace Core::Localization

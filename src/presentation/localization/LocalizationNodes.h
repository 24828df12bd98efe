/*
 * Declares the nodes that write a key's text, plain or with one to four replacements. The
 * placeholder nodes differ in their count alone: the template holds the parameters and the logic,
 * and small named classes fix the number.
 */
#pragma once

#include <array>

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

/// Writes a key's text; for no key, no text.
class GetLocalizationKeyTextNode : public ActionNode {
public:
    static void Describe(Type<GetLocalizationKeyTextNode>& type);
    std::string Info() const override;

    Parameter<Ref<LocalizationKey>> InLocalizationKey;
    Output<std::optional<std::string>> OutText;

private:
    void OnExecute() override;
};

/// The same with its placeholders filled: from `InReplacement` if there is one, and otherwise from `InReplacement1` on.
template <std::size_t kCount>
class APlaceholderTextNode : public ActionNode {
public:
    static void Describe(Type<APlaceholderTextNode>& type);
    std::string Info() const override;

    Parameter<Ref<LocalizationKey>> InLocalizationKey;
    // All four replacements exist in every instantiation, but those beyond kCount are neither
    // described nor read.
    Parameter<std::string> InReplacement1;
    Parameter<std::string> InReplacement2;
    Parameter<std::string> InReplacement3;
    Parameter<std::string> InReplacement4;
    Output<std::optional<std::string>> OutText;

private:
    using Replacement = Parameter<std::string> APlaceholderTextNode::*;
    // Pointers to the members let the .cpp loop over the replacements by index. A fifth one would
    // need an entry here and in both name lists there.
    static constexpr std::array<Replacement, 4> kReplacements{
        &APlaceholderTextNode::InReplacement1, &APlaceholderTextNode::InReplacement2,
        &APlaceholderTextNode::InReplacement3, &APlaceholderTextNode::InReplacement4};

    void OnExecute() override;
};

// Keeps other sources from instantiating the template themselves, as the bodies are not visible to
// them.
extern template class APlaceholderTextNode<1>;
extern template class APlaceholderTextNode<2>;
extern template class APlaceholderTextNode<3>;
extern template class APlaceholderTextNode<4>;

// These empty classes give each count a type of its own name, which is what
// RegisterLocalizationTypes adds.
class GetLocalizationKeyTextWithOnePlaceholderNode : public APlaceholderTextNode<1> {};
class GetLocalizationKeyTextWithTwoPlaceholderNode : public APlaceholderTextNode<2> {};
class GetLocalizationKeyTextWithThreePlaceholderNode : public APlaceholderTextNode<3> {};
class GetLocalizationKeyTextWithFourPlaceholderNode : public APlaceholderTextNode<4> {};

}  // namespace VEK::Pelora

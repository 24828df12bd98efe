/*
 * Graph nodes that resolve a localization key and write the text to an output. Each run reads its
 * parameters, asks the localization service if there is a key, and ends the action. The variants
 * with placeholders share one template whose count decides how many replacements are described,
 * shown and passed on.
 */
#include "presentation/localization/LocalizationNodes.h"

#include "app/api/Toolbox.h"
#include "engine/core/Strings.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void GetLocalizationKeyTextNode::Describe(Type<GetLocalizationKeyTextNode>& type) {
    type.Field("InLocalizationKey", &GetLocalizationKeyTextNode::InLocalizationKey)
        .Field("OutText", &GetLocalizationKeyTextNode::OutText);
}

std::string GetLocalizationKeyTextNode::Info() const {
    return fmt::format("{0} = {1}.Text", OutText, InLocalizationKey);
}

void GetLocalizationKeyTextNode::OnExecute() {
    const Ref<LocalizationKey> key = InLocalizationKey.Get();
    // A missing key writes nullopt, which clears what an earlier run left in the output, and the
    // service is not fetched at all.
    OutText.Set(key ? std::optional(Toolbox::Get<ILocalizationService>()->Text(key)) : std::nullopt);
    // The action ends as a success with or without a key.
    EndAction(true);
}

template <std::size_t kCount>
void APlaceholderTextNode<kCount>::Describe(Type<APlaceholderTextNode>& type) {
    // With a count of one the first field is described as "InReplacement", though it is still the
    // member InReplacement1. The loop below takes the first kCount names, so names and
    // kReplacements must keep the same order.
    constexpr std::array kNames{kCount == 1 ? "InReplacement" : "InReplacement1", "InReplacement2", "InReplacement3",
                                "InReplacement4"};
    type.Field("InLocalizationKey", &APlaceholderTextNode::InLocalizationKey);
    for (std::size_t i = 0; i < kCount; ++i) type.Field(kNames[i], kReplacements[i]);
    type.Field("OutText", &APlaceholderTextNode::OutText);
}

template <std::size_t kCount>
std::string APlaceholderTextNode<kCount>::Info() const {
    constexpr std::array kUnattached{"localizationKey.Text(replacement)",
                                     "localizationKey.Text(replacement1, replacement2)",
                                     "localizationKey.Text(replacement1, replacement2, replacement3)",
                                     "localizationKey.Text(replacement1, replacement2, replacement3, replacement4)"};
    // Without an agent object a fixed signature is shown in place of the parameters' names. The
    // list has four entries, so kCount must lie between 1 and 4.
    if (!AgentObject()) return kUnattached[kCount - 1];
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kCount; ++i) names.push_back((this->*kReplacements[i]).Name());
    return InLocalizationKey.Name() + ".Text(" + Join(names, ", ") + ")";
}

template <std::size_t kCount>
void APlaceholderTextNode<kCount>::OnExecute() {
    FormatArguments args;
    // The order fixes the argument positions: InReplacement1 becomes argument 0, InReplacement2
    // argument 1.
    for (std::size_t i = 0; i < kCount; ++i) args.emplace_back((this->*kReplacements[i]).Get());
    const Ref<LocalizationKey> key = InLocalizationKey.Get();
    OutText.Set(key ? std::optional(Toolbox::Get<ILocalizationService>()->Text(key, args)) : std::nullopt);
    EndAction(true);
}

// The template's bodies live in this file, so each count in use needs an instantiation here and a
// matching extern line in the header.
template class APlaceholderTextNode<1>;
template class APlaceholderTextNode<2>;
template class APlaceholderTextNode<3>;
template class APlaceholderTextNode<4>;

}  // namespace VEK::Pelora

#pragma once

#include "presentation/api/ILocalizationService.h"

/// A key's text from the given service or the toolbox's. With no service it is the text id.
namespace VEK::Pelora::LocalizationKeyExtensions {

using NamedReplacements = ILocalizationService::NamedReplacements;

std::string Text(const Ref<LocalizationKey>& key);
std::string Text(const Ref<LocalizationKey>& key, const FormatArguments& args);
std::string Text(const Ref<LocalizationKey>& key, const NamedReplacements& replacements);

std::string Text(const Ref<LocalizationKey>& key, const Ref<ILocalizationService>& service);
std::string Text(const Ref<LocalizationKey>& key, const Ref<ILocalizationService>& service,
                 const FormatArguments& args);
std::string Text(const Ref<LocalizationKey>& key, const NamedReplacements& replacements,
                 const Ref<ILocalizationService>& service);

std::string DefaultText(const Ref<LocalizationKey>& key);

}  // namespace VEK::Pelora::LocalizationKeyExtensions

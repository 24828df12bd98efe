/*
 * Declares the single call that registers the localization types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

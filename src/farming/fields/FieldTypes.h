/*
 * Declares the one call that registers the field types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterFieldTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

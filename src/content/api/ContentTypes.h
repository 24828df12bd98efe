/*
 * Declares the entry point that registers content types with the caller's registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterContentTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

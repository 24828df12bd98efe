/*
 * Declares the function that registers the merchant feature's types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterMerchantTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

/*
 * Declares the one function that registers the calendar's types.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterCalendarTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

/*
 * Declares the single call that adds telemetry's types to a registry.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterTelemetryTypes(TypeRegistry& types);

}  // namespace VEK::Pelora

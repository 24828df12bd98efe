/*
 * Declares the functions that register the journal's types and nodes.
 */
#pragma once

#include "app/api/Pelora.h"

namespace VEK::Pelora {

void RegisterJournalTypes(TypeRegistry& types);
void RegisterJournalNodes(TypeRegistry& types);

}  // namespace VEK::Pelora

/*
 * Gives an entity an empty PlayerOwnership record during conversion, by way of RecordConversion.
 */
#pragma once

#include "world/api/EntityTags.h"
#include "world/entities/RecordConversion.h"

namespace VEK::Pelora {

class PlayerOwnershipConversion : public RecordConversion<PlayerOwnership> {};

}  // namespace VEK::Pelora

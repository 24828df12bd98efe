/*
 * Describes a single string field, so that text can be read as a data asset.
 */
#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

struct TextAsset : DataAsset {
    static void Describe(Type<TextAsset>& type) { type.Field("text", &TextAsset::text); }

    std::string text;
};

}  // namespace Engine

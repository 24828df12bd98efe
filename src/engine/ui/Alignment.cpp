/*
 * Reads insets from content data, where a list of two numbers gives each number to two opposite
 * sides.
 */
#include "engine/ui/Alignment.h"

namespace Engine {

void Codec<Insets>::Read(Insets& insets, const Data& data, ContentReader& reader) {
    if (data.IsList() && data.Items().size() == 2) {
        Vector2 pair;
        Codec<Vector2>::Read(pair, data, reader);
        // [8, 4] becomes left 8, top 4, right 8, bottom 4.
        insets = {pair.x, pair.y, pair.x, pair.y};
        return;
    }
    Vector4 sides;
    Codec<Vector4>::Read(sides, data, reader);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace Engine

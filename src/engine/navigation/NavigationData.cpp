/*
 * Describes the stored fields of a baked navigation asset and unpacks its bytes after reading,
 * moving them out so that they are not held twice.
 */
#include "engine/navigation/NavigationData.h"

namespace Engine {

void NavigationData::Describe(Type<NavigationData>& type) {
    type.Field("cells", &NavigationData::_cells)
        .Field("areaCosts", &NavigationData::_areaCosts)
        .AfterRead(
            [](NavigationData& data) { data._baked = BakedNavigation::FromBytes(std::exchange(data._cells, {})); });
}

}  // namespace Engine

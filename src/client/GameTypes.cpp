#include "client/GameTypes.h"

#include "app/api/AppTypes.h"
#include "nodes/api/NodeTypes.h"

#include "content/api/BalancingDataContainer.h"

namespace VEK::Pelora {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterAppTypes(types);
    RegisterNodeTypes(types);

    Balancing::RegisterBalancingTableTypes(types);
}

}  // namespace VEK::Pelora

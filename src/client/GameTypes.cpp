#include "client/GameTypes.h"

#include "app/api/AppTypes.h"

#include "content/api/BalancingDataContainer.h"

namespace VEK::Pelora {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterAppTypes(types);

    Balancing::RegisterBalancingTableTypes(types);
}

}  // namespace VEK::Pelora

#include "bench/Figures.h"
namespace Bench {
Figures MeasureLogic() {
    return {};
}
}  // namespace Bench

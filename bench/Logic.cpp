#include "bench/Figures.h"
namespace Bench {
Figures MeasureLogic() {
    return {};
}
Figures MeasureFields() {
    return {};
}
}  // namespace Bench

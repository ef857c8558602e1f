/*
 * Fulfils StartAfresh through Application; linking the base variant too would define it twice.
 */
#include "engine/core/application.h"
#include "support/start_afresh.h"

namespace nd::testing_support {

void StartAfresh() {
    Application::Reset();
}

} // namespace nd::testing_support

/*
 * Fulfils StartAfresh through ProcessState alone, with no need of engine headers.
 */
#include "base/process_state.h"
#include "support/start_afresh.h"

namespace nd::testing_support {

void StartAfresh() {
    ProcessState::Reset();
}

} // namespace nd::testing_support

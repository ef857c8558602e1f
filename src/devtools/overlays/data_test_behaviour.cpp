/*
 * Stores records of two types in DataController, reads each back by its type alone, and leaves the
 * values in public fields and the log.
 */
#include "devtools/overlays/data_test_behaviour.h"

#include "game/data/data_controller.h"

namespace QovGameLogic {

void DataTestBehaviour::Start() {
    // The values differ so that a mix-up between the types would show in the result.
    const TestRecord x{1};
    const OtherRecord y{2};
    DataController::Add(x);
    DataController::Add(x);
    DataController::Add(y);
    readX = DataController::Get<TestRecord>().value;
    readY = DataController::Get<OtherRecord>().value;
    Log::Info(Format("DataTestBehaviour read back {0} and {1}", readX, readY));
}

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Tries the type-keyed hand-over between scenes: a record stored twice and another once, then both read back.
class DataTestBehaviour : public Component {
public:
    struct TestRecord {
        int value = 0;
    };
    struct OtherRecord {
        int value = 0;
    };

    void Start() override;

    /// What was read back, for whoever looks.
    int readX = 0, readY = 0;
};

} // namespace QovGameLogic

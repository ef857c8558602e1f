#pragma once

#include "game/prelude.h"

#include "game/app/widgets/base_click_block.h"

namespace QovGameLogic {

/// For a button that needs the service: while disconnected, a tap explains that in place of doing anything.
class OfflineClickBehaviour : public BaseClickBlock {
public:
    void Wake() override;

private:
    void ApplyConnection();
};

} // namespace QovGameLogic

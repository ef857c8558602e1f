#pragma once

#include "game/competitions/bonus_event/base_live_ops_ui.h"

namespace QovGameLogic {

/// The bonus banner's strip.
class LiveOpsBarUI : public BaseLiveOpsUI {};

} // namespace QovGameLogic

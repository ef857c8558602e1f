#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the ads. This is only the failure alert.
class AdvertisingController {
public:
    /// The alert for any request that failed. It is dropped, with `callback`, while another alert is open.
    static void ShowErrorMessage(Action callback = {});
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "game/ui/alerts/alert_box.h"

namespace QovGameLogic {

// PENDING: the feature announcement's own scene. An alert stands in for it.
class FeatureInterstitialController {
public:
    static void Show(std::string Title, std::string /*SubTitle*/, std::string Description,
                     std::string /*FeaturePrefab*/, Action OnClose = {}) {
        AlertBox::Alert(std::move(Title), std::move(Description), AlertBox::ALERT_OK, std::move(OnClose));
    }
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The place for an advert between two screens. It shows none, and goes straight on.
class ShowInterstitial : public Component {
public:
    void CallInterstitial() { OnOk(); }

    Event<> OnOk;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

ND_ENUM(TutorialModalType, Normal, Interstitial, InterstitialWithoutActor);

// PENDING: the coach message's scene.
class ModalMessageController {
public:
    struct ModalMessageStruct {
        std::string CoachSpriteName;
        std::string ButtonText;
        std::string Message;
        Action Callback;
        bool CloseOnClick = false;
        float CloseOnTime = 0;
        TutorialModalType ModalType = TutorialModalType::Normal;
        bool MustUseMessageTextWithoutLocalize = false;
    };

    static void ShowMessage(ModalMessageStruct modal) {
        if (modal.Callback) modal.Callback();
    }
};

} // namespace QovGameLogic

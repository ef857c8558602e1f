#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

namespace kit {
class StyledButton;
}

/// The games service's sign-in button. It also answers the two buttons beside it.
class SocialButtonBehaviour : public Component {
public:
    void Start() override;

    void LoginClick();
    void OpenAchievment();
    void ShowLeaderBoard();

    Ref<kit::StyledButton> button;

private:
    void ShowSignedIn(bool signedIn);
};

} // namespace QovGameLogic

/*
 * Signs the player in to the games service and keeps the button's tone and label in step with the
 * result.
 */
#include "game/competitions/games_service/social_button_behaviour.h"

#include "game/competitions/games_service/social_manager.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

void SocialButtonBehaviour::Start() {
    ShowSignedIn(GameSettings::user && GameSettings::user->isLoggedInSocial);
}

void SocialButtonBehaviour::LoginClick() {
    SocialManager::Authenticate(Keep(this, [this](bool success) {
        if (success) {
            SocialManager::LinkAccount();
            GameSettings::MarkLoggedInSocial();
        }
        // The answer may come after the button is destroyed: a successful sign-in is still linked
        // and marked, but the button is no longer touched.
        if (!IsDestroyed()) ShowSignedIn(success);
    }));
}

void SocialButtonBehaviour::OpenAchievment() {
    SocialManager::ShowAchievmentsUI();
}

void SocialButtonBehaviour::ShowLeaderBoard() {
    SocialManager::ShowLeaderBoard();
}

void SocialButtonBehaviour::ShowSignedIn(bool signedIn) {
    button->tone = signedIn ? kit::Tone::Primary : kit::Tone::Gem;
    kit::SetKey(*button->label, signedIn ? "connected" : "connect");
}

} // namespace QovGameLogic

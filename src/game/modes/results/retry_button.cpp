/*
 * Sends a press on retry down one of three ways that meet in `CallGameScene`: a rewarded video, a
 * spend of energy, or straight there. `OnEnable` disables the video variant up front when no video
 * can be had. `RetryForVideo` asks again at the press, since availability may have changed in
 * between.
 */
#include "game/modes/results/retry_button.h"

#include "engine/ui/button.h"
#include "game/data/constants.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {
namespace {

bool IsChampionMatch() {
    const BaseGameController* match = GameManager::Instance();
    // Either source is enough, so the mode that was set still decides when there is no match
    // object.
    return (match && match->currentMode == GameMode::Champion) ||
           GameAppDirector::currentModeToSet == GameMode::Champion;
}

} // namespace

void RetryButton::OnEnable() {
    if (!requireAdToRetry) return;
    if (Constants::CanUseRetry && AdvertisingController::instance()->RewardedVideoIsAvailable()) return;
    node().Get<Button>()->interactable = false;
    if (auto* punch = node().Get<PunchBehaviour>()) {
        punch->CancelPunch(false);
        punch->SetEnabled(false);
    }
}

void RetryButton::OnRetryClick() {
    if (requireAdToRetry) return RetryForVideo();
    if (!IsChampionMatch()) return CallGameScene();
    EnergyManager::instance()->ConsumeEnergy(Guard(this, [this](EnergyRequestStatus status) {
        // Any other status starts nothing here and leaves the player on the results.
        if (status == EnergyRequestStatus::Success) CallGameScene();
    }));
}

void RetryButton::RetryForVideo() {
    AdvertisingController& ac = *AdvertisingController::instance();
    if (!ac.RewardedVideoIsAvailable()) return OnVideoError();
    ac.CallInterstitialRewardedVideo(Bind(this, &RetryButton::CallGameScene), Bind(this, &RetryButton::OnVideoError));
}

void RetryButton::OnVideoError() {
    AdvertisingController::ShowErrorMessage();
    node().SetActive(false);
}

void RetryButton::CallGameScene() {
    node().Get<SceneCallBTN>()->CallScene();
}

} // namespace QovGameLogic

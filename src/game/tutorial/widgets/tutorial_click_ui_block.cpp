/*
 * Keeps a button locked or free by comparing the player's level with a threshold. A routine
 * started on waking waits for the profile, subscribes to level changes and applies the present
 * level; later changes take the same path through HandleChange. That sets the lock picture, the
 * tone and the click handling together.
 */
#include "game/tutorial/widgets/tutorial_click_ui_block.h"

#include "engine/ui/button.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/views/styled_button.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void TutorialClickUIBlock::Wake() {
    BaseClickBlock::Wake();
    StartRoutine(FollowProfile());
}

/// A menu may open before start-up has loaded the profile.
Routine TutorialClickUIBlock::FollowProfile() {
    while (!GameSettings::user) co_await NextFrame();
    GameSettings::user->OnChangeLevelCallback.Add(this, Bind(this, &TutorialClickUIBlock::HandleChange));
    HandleBlock();
}

void TutorialClickUIBlock::HandleBlock() {
    // Does nothing before the profile is there; FollowProfile calls this again once it is.
    if (GameSettings::user) HandleChange(GameSettings::user->level());
}

void TutorialClickUIBlock::HandleChange(int level) {
    // Reaching the level is enough: with a threshold of 5, level 4 is locked and level 5 is free.
    const bool locked = level < LevelToUnlock;
    if (m_lockImage) m_lockImage->SetActive(locked);
    ShowLocked(locked);
    if (locked) m_button->onClick.Clear();
    HandleEvents(!locked, Bind(this, &TutorialClickUIBlock::OnBlockButtonClick));
}

void TutorialClickUIBlock::ShowLocked(bool locked) {
    kit::StyledButton* const styled = node().Get<kit::StyledButton>();
    if (!styled) return;
    // Saved on the first call only, before the tone is overwritten; a later call while locked
    // would save the disabled tone instead.
    if (!m_ownTone) m_ownTone = styled->tone;
    styled->tone = locked ? kit::Tone::Disabled : *m_ownTone;
}

void TutorialClickUIBlock::OnBlockButtonClick() {
    const auto entry = Constants::UNLOCK_CONTENT_BY_LEVEL.find(LevelToUnlock);
    // The entry is read only after this return, so it is never the end iterator there.
    if (showDefaultError || entry == Constants::UNLOCK_CONTENT_BY_LEVEL.end()) {
        AlertBox::Alert(Localized("Feature Available Title", LevelToUnlock),
                        Localized("Feature Available Content", LevelToUnlock), AlertBox::ALERT_OK, {}, {}, {}, false,
                        AlertPicture::Locked);
        return;
    }
    const Constants::UnlockContentStruct& feature = entry->second;
    FeatureInterstitialController::Show(Localized(feature.LockedTitle, LevelToUnlock), "",
                                        Localized(feature.LockedDescription, LevelToUnlock), feature.Key, {});
}

} // namespace QovGameLogic

/*
 * Runs the champions map as three stacked pages and moves between them by sliding the upper page
 * off to the left and back. Start loads the player's saves and fills the first page; the click
 * handlers then build the next page from those saves before they uncover it. ChampionState names
 * the current page: going forward changes it when the slide ends, going back changes it at once.
 * The back button and the visibility of the way back both follow from it, so a change to or from
 * PreWorld has to be followed by ShowWayBack.
 */
#include "game/progression/champions/map/app_champions_map.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/rankings/app_ranking.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/champions/map/champion_pre_world.h"
#include "game/progression/champions/map/champion_stage_behaviour.h"
#include "game/progression/champions/map/champion_world.h"
#include "game/progression/stars/star_names.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/shell/scene_call_btn.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {

namespace {

using platform::Preferences;

constexpr const char* FirstVisitKey = "UNLOCK_STAR_ROAD";
constexpr float charOutInTime = 0.4f;
/// Far enough left to be out of sight.
float OffScreen() {
    // At a width of 1080 this is -1120, so a page as wide as the screen ends 40 short of its left
    // edge.
    return -ScreenShape::Width() - 40;
}
/// Where the towers wait, below their place, and where they stand.
constexpr Vec2 charOutPosition{0, -420}, charInPosition{0, 0};

Tween Slide(Node& node, Vec2 position) {
    // Ends any tween still on the node, so that a quick change of direction does not leave two of
    // them moving it.
    Tween::CancelOn(&node);
    return Tween::MoveAnchored(node, position, charOutInTime).With(Ease::OutCubic);
}

} // namespace

void AppChampionsMap::Start() {
    ShowEditionObjects();
    ShowWayBack();
    if (AchievmentManager* achievements = AchievmentManager::Instance())
        achievements->UnlockAchievment(AchievmentManager::Achievments::UnlockChampionMode);
    SoundManager::instance()->PlayMusic("menu_loop_1");
    Initialize();
    ShowFirstTimeMessage();
}

void AppChampionsMap::LateUpdate() {
    // exchange returns the old flag, so AnimationOut runs on the first LateUpdate only.
    if (!std::exchange(m_alreadyInitialize, true)) LoadingController::AnimationOut();
}

void AppChampionsMap::ShowEditionObjects() {
    // Offline is asked first, so its list wins if both modes report true.
    const auto& own = AppEventsController::OfflineSpectacleMode() ? m_activateObjectsOttOffline
                      : AppEventsController::SpectacleMode()      ? m_activateObjectsOtt
                                                                  : m_activateObjectsMultiplayer;
    for (const auto* list : {&m_activateObjectsMultiplayer, &m_activateObjectsOtt, &m_activateObjectsOttOffline}) {
        // Each object is tested against the chosen list, not by the list it came from, so one that
        // stands in several lists is shown whenever the chosen one holds it.
        for (const Ref<Node>& object : *list) object->SetActive(std::find(own.begin(), own.end(), object) != own.end());
    }
}

/// The spectacle edition's map is its home: from the first page back leads nowhere, so it offers no way back there.
void AppChampionsMap::ShowWayBack() {
    m_wayBack->SetActive(!AppEventsController::SpectacleMode() || ChampionState != ChampionMapStates::PreWorld);
}

void AppChampionsMap::Initialize() {
    m_save = ChampionManager::LoadState();
    // Adds to the member's present value, which has to be 0 here; the map therefore calls this
    // once, from Start.
    for (const ChampionSave& save : m_save) m_totalPlayerStars += save.Stars;
    const int totalStars = ChampionTrick::MostStars * ChampionManager::GetAllTricks();
    // The divisor is at least 1, which avoids a division by zero when there are no challenges; 45
    // of 90 stars fill the image to 0.5.
    m_fillTotalStarsImage->fillAmount =
        static_cast<float>(m_totalPlayerStars) / static_cast<float>(std::max(totalStars, 1));
    m_mapStars->Initialize(m_totalPlayerStars, totalStars);
    m_worldStars->Initialize(m_totalPlayerStars, totalStars);

    int position = 0;
    for (const ChampionStagePtr& stage : ChampionManager::GetPreWorldFilter(ChampionManager::GetAllStages())) {
        ChampionPreWorld::Create(*m_preWorldList, EnumName(stage->Actor), position++)
            .Initialize(stage, m_totalPlayerStars, Bind(this, &AppChampionsMap::OnPreWorldActorClick));
    }
    kit::Stagger(*m_preWorldList);
}

void AppChampionsMap::ShowFirstTimeMessage() {
    // Only the key's presence counts; its value is the player's level at the first visit.
    if (Preferences::HasKey(FirstVisitKey)) return;
    ModalMessageController::ShowInterstitial(Localized("OkAlert"), "StarRoad_UnlockedDescription_01",
                                             Guard(this, [this] { StartRoutine(SecondMessage()); }));
    const int level = GameSettings::user->level();
    AnalyticsController::CustomEvent("unlock", "newUnlock", {{"name", "starroad"}, {"level", level}});
    // Written as soon as the first message has been asked for, so neither message returns on the
    // next visit, even if the player leaves between them.
    Preferences::SetInt(FirstVisitKey, level);
    Preferences::Save();
}

// Waits frame by frame until no modal is visible, so that the second message does not come up over
// another one.
Routine AppChampionsMap::SecondMessage() {
    while (ModalMessageController::IsVisible()) co_await NextFrame();
    ModalMessageController::ShowInterstitial("OK", "StarRoad_UnlockedDescription_02", {});
}

void AppChampionsMap::OnPreWorldActorClick(const ChampionStagePtr& stage) {
    // The page is switched on and filled before the slide starts, because it comes into view from
    // under the departing one.
    m_worldPanel->SetActive(true);
    m_starNameOnTitle->SetText(DisplayNameOf(stage->Actor));
    m_worldList->DestroyChildren();
    int number = 0;
    for (const auto& own : ChampionManager::GetAllStagesByActor(ChampionManager::GetAllStages(), stage->Actor)) {
        ChampionWorld::Create(*m_worldList, Format("Stage{}", ++number))
            .Initialize(own, m_save, m_totalPlayerStars, Bind(this, &AppChampionsMap::OnWorldActorClick));
    }
    // The first page is switched off only once it has left the screen. Until then ChampionState
    // still says PreWorld, and the running m_forwardSlide blocks the back button.
    m_forwardSlide = Slide(*m_preWorldStage, {OffScreen(), 0}).OnComplete(this, [this] {
        ChampionState = ChampionMapStates::World;
        ShowWayBack();
        m_preWorldStage->SetActive(false);
    });
}

void AppChampionsMap::OnWorldActorClick(const ChampionStagePtr& stage) {
    m_stageImage->sprite = stage->Location().championLocationImage;
    m_stageView->SetActive(true);
    m_layoutList->DestroyChildren();
    m_stagePage = ChampionStageBehaviour::Create(*m_layoutList, "0");
    m_stagePage->Initialize(stage, m_save);
    // The star's figure stays hidden until the panel has gone, while the towers are already
    // rising.
    m_stagePage->playerPosition->SetActive(false);
    m_stagePage->skyline->SetAnchoredPosition(charOutPosition);
    // Starts 0.1 s late and takes 0.4 s, so the towers settle 0.1 s after the panel has left.
    Slide(*m_stagePage->skyline, charInPosition).Delay(charOutInTime / 4);

    m_forwardSlide = Slide(*m_worldPanel, {OffScreen(), 0}).OnComplete(this, [this] {
        ChampionState = ChampionMapStates::Stage;
        m_worldPanel->SetActive(false);
        m_stagePage->playerPosition->SetActive(true);
    });
}

void AppChampionsMap::OnBackButtonClick() {
    // Until the next page has arrived, going back would skip one.
    if (m_forwardSlide.IsRunning()) return;
    if (ChampionState == ChampionMapStates::Stage) return HandleStageBackButton();
    if (ChampionState == ChampionMapStates::World) return HandleWorldBackButton();
    // On the first page the spectacle edition ignores the button, in step with ShowWayBack.
    if (!AppEventsController::SpectacleMode()) node().Get<SceneCallBTN>()->CallScene();
}

void AppChampionsMap::HandleWorldBackButton() {
    // The state has to change before ShowWayBack reads it. The list of stages stays on until the
    // returning page has covered it.
    ChampionState = ChampionMapStates::PreWorld;
    ShowWayBack();
    m_preWorldStage->SetActive(true);
    Slide(*m_preWorldStage, {0, 0}).OnComplete(this, [this] { m_worldPanel->SetActive(false); });
}

void AppChampionsMap::HandleStageBackButton() {
    ChampionState = ChampionMapStates::World;
    m_worldPanel->SetActive(true);
    m_stagePage->OutAnimation();
    Slide(*m_stagePage->skyline, charOutPosition);
    // The picture and the towers stay on until the list of stages has covered them, so the towers
    // can be seen sinking.
    Slide(*m_worldPanel, {0, 0}).OnComplete(this, [this] { m_stageView->SetActive(false); });
}

void AppChampionsMap::OnRankingClick() {
    constexpr auto Champion = AppRanking::RankingStyle::Champion;
    // The argument's type picks the overload: the style itself for the spectacle edition, its
    // number otherwise.
    AppEventsController::SpectacleMode() ? AppRanking::Show(Champion) : AppRanking::Show(static_cast<int>(Champion));
}

void AppChampionsMap::HandleEnableWorldHud(bool enable) {
    m_worldStars->Active(enable);
    m_mapStars->Active(!enable);
}

} // namespace QovGameLogic

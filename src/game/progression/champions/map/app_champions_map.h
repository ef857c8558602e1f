#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"
#include "game/progression/champions/champion_stage.h"
#include "game/progression/champions/map/champion_star_ui_behaviour.h"

namespace QovGameLogic {

class ChampionStageBehaviour;

/// The champions map. Its three pages lie on top of one another, and choosing slides the upper one away: the stars,
/// then a star's stages, then a stage's challenges. It leaves through the `SceneCallBTN` on its node.
class AppChampionsMap : public Component {
public:
    enum class ChampionMapStates { PreWorld, World, Stage };

    static inline bool OpenChampionWorld = true;
    static inline const StartState OpenChampionWorldAtStart{OpenChampionWorld};

    void Start() override;
    void LateUpdate() override;

    void OnPreWorldActorClick(const ChampionStagePtr& stage);
    void OnWorldActorClick(const ChampionStagePtr& stage);
    void OnBackButtonClick();
    static void OnRankingClick();
    /// Shows one star counter in place of the other.
    void HandleEnableWorldHud(bool enable);

    ChampionMapStates ChampionState = ChampionMapStates::PreWorld;

    Ref<Node> m_preWorldStage, m_preWorldList;
    Ref<Node> m_worldPanel, m_worldList;
    Ref<Text> m_starNameOnTitle;
    Ref<Node> m_layoutList;
    /// The header's back button.
    Ref<Node> m_wayBack;
    /// The page of a place's challenges, and the picture of the place behind them.
    Ref<Node> m_stageView;
    Ref<Image> m_stageImage, m_fillTotalStarsImage;
    Ref<ChampionStarUIBehaviour> m_mapStars, m_worldStars;
    /// What the ordinary, the spectacle and the offline spectacle edition show.
    std::vector<Ref<Node>> m_activateObjectsMultiplayer, m_activateObjectsOtt, m_activateObjectsOttOffline;

private:
    void ShowEditionObjects();
    void ShowWayBack();
    void Initialize();
    void ShowFirstTimeMessage();
    Routine SecondMessage();
    void HandleWorldBackButton();
    void HandleStageBackButton();

    ChampionSaves m_save;
    int m_totalPlayerStars = 0;
    Ref<ChampionStageBehaviour> m_stagePage;
    Tween m_forwardSlide;
    bool m_alreadyInitialize = false;
};

} // namespace QovGameLogic

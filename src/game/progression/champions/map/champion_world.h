/*
 * Declares a list card that joins the base's locking and tapping to its own counters and fades.
 * Initialize and the animations work through refs, so an instance has to come from Create, which
 * assigns them.
 */
#pragma once

#include "game/prelude.h"

#include "game/progression/champions/map/base_champion_new_ui.h"
#include "game/progression/champions/map/in_out_animator.h"

namespace QovGameLogic {

/// One of a star's stages, with what has been earned in it.
class ChampionWorld : public BaseChampionNewUI {
public:
    static ChampionWorld& Create(Node& list, std::string name);

    void Initialize(const ChampionStagePtr& stage, const ChampionSaves& saves, int playerStars, StageCallback callback);
    void InAnimation() { animator->CrossFade("In", InOutBlendSeconds); }
    void OutAnimation() { animator->CrossFade("Out", InOutBlendSeconds); }

private:
    void AddCounters();
    void HandleCountCombos(const ChampionStage& stage, const ChampionSaves& saves);
    void PreInitialize(const ChampionStage& stage, int stars) override;
    void HandleBlockedButton() override;

    Ref<Image> m_locationImage;
    Ref<Text> m_locationNameText, m_stageComboPerfect, m_stageCombo, m_stageStars;
    Ref<Animator> animator;
    // Set when the stage is blocked and not cleared again by this class, so a blocked card ignores
    // taps from then on.
    bool isBlocked = false;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"
#include "game/kit/views/rating_view.h"
#include "game/match/combo/combo_badge.h"
#include "game/progression/champions/champion_stage.h"
#include "game/progression/champions/map/rooftops.h"

namespace QovGameLogic {

/// One challenge on its rooftop: locked, the next to win, or won with its stars and badges.
class ChampionsMapButton : public Component {
public:
    /// `slot` is the middle of the roof.
    static ChampionsMapButton& Create(Node& slot, std::string name);

    /// `save` is null for a challenge that has not been won.
    void Initialize(int number, ChampionTrickPtr trick, const ChampionSave* save, bool isLastAvailable,
                    ChampionStagePtr stage);
    [[nodiscard]] Rooftops::Look ShownLook() const { return m_look; }
    void PlayChallenge();

private:
    void PaintDisc(Painter& painter, Vec2 size) const;
    void ShowAsNext();
    void ShowResult(const ChampionSave& save);
    /// Starts it without asking for energy.
    void CallChallenge();

    Ref<Text> m_numberText;
    Ref<kit::RatingView> Stars;
    Ref<ComboBadge> m_comboBadgePerfect, m_comboBadge;
    Rooftops::Look m_look = Rooftops::Look::Locked;
    /// Not in an edition where a locked challenge can be played all the same.
    bool m_showsLock = false;
    ChampionTrickPtr championTrick;
    ChampionStagePtr m_currentStage;
};

} // namespace QovGameLogic

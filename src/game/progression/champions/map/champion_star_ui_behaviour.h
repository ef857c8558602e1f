/*
 * Writes star counts into two text refs that must be assigned before either Initialize runs; the
 * form with one argument leaves the total's text as it was.
 */
#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"

namespace QovGameLogic {

/// The player's stars against all that there are.
class ChampionStarUIBehaviour : public Component {
public:
    void Initialize(int totalPlayerStars) { m_totalPlayerStar->SetText(ToText(totalPlayerStars)); }
    void Initialize(int totalPlayerStars, int totalStars) {
        Initialize(totalPlayerStars);
        m_totalStar->SetText(ToText(totalStars));
    }
    void Active(bool active) { node().SetActive(active); }

    Ref<Text> m_totalPlayerStar, m_totalStar;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include <functional>
#include <memory>

#include "game/match/combo/combo_data.h"
#include "game/match/match_types.h"

namespace QovGameLogic {

class ComboUIBar;
struct CardModel;

/// The combo bar, in the scene "ComboBar": hits fill it, a miss empties it, and a full bar earns a mini-game.
class ComboController : public Component {
public:
    ND_MEMBER_ENUM(ComboStates, Empty, Doing, AllDone, ComboTime);

    static inline Ref<ComboController> Instance;
    static inline const StartState InstanceAtStart{Instance};
    /// What a full bar draws from.
    static inline std::vector<MiniGames> Games{MiniGames::Technique, MiniGames::Speed, MiniGames::Skill};
    static inline const StartState GamesAtStart{Games};
    /// The star's card, which the scene shows beside the bar. May be null.
    static inline std::shared_ptr<CardModel> m_card;
    static inline const StartState m_cardAtStart{m_card};

    static void Show(std::shared_ptr<CardModel> card);
    static void Hide();
    [[nodiscard]] static bool ComboIsNull() { return !Instance; }

    void HitCombo(BallHitRange hit);
    /// Draws the mini-game that the full bar has earned.
    void DoCombo(const std::function<void(MiniGames)>& callback);
    /// Drains the bar as the mini-game's time passes, and closes it at the end.
    void ComboTime(float currentTime, float totalTime);

    void Wake() override;

    ComboStates ComboState = ComboStates::Empty;
    ComboData m_comboData;
    Ref<ComboUIBar> m_bar;
    /// Shown once the bar is full.
    Ref<Node> m_fillAnimation;

private:
    /// Slides the bar into view.
    void HandleBarAnimation();
    void AddItem(int bars);
};

} // namespace QovGameLogic

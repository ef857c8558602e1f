#pragma once

#include "game/competitions/tournaments/base_event_ui.h"
#include "game/competitions/tournaments/tournament_listing.h"

namespace QovGameLogic {

/// At or above this, a cup's reputation has no ceiling.
inline constexpr float UnboundedReputation = 999999;

/// A cup's range of reputation as the player reads it: "300-799", or "1,500+" for the top cup.
std::string ReputationRange(float lowest, float highest);

/// Where the parts of a cup's card stand, on a card that is some points taller than a phone's.
struct CupCardGeometry {
    float height = 0;
    Placement tricks, star, trickCard, trickName;
    /// Of the tricks' grid, which stacks them two to a row.
    float trickRow = 0, trickSpacing = 0;
};

/// The card of one live tournament.
class TournamentUI : public BaseEventUI {
public:
    using Model = Tournament::TournamentModel;
    using State = Enums::TournamentUITypes;

    /// Its height as laid out, and its width on a phone: a wider screen makes it wider, and the list's cards grow
    /// taller into the room that their screen leaves under them.
    static constexpr float PhoneWidth = 1000, Height = 680;
    /// Of a row of the cup's tricks, and of the card that each trick shows in it.
    static constexpr float TrickCardHeight = 150;

    /// A card without buttons heads the ranking. A card with them is one of the list's, and takes its share of the
    /// list's room.
    static TournamentUI& Create(Node& parent, const Placement& place, bool withButtons);
    /// Its parts as laid out, and on a card that its room makes `growth` points taller: the rows of tricks apart.
    [[nodiscard]] static CupCardGeometry Geometry(float growth);

    /// `onChangeToClaim` runs when the countdown ends. Either callback may be null.
    void Initialize(const Model& tournament, State type, std::function<void(const Model&, State)> callback,
                    std::function<void(const Model&)> onChangeToClaim);
    void UpdateButton(State type);
    void OnClick();
    [[nodiscard]] const Model& GetModel() const { return m_currentTournamentModel; }

    Ref<Text> m_tournamentPrice, m_tournamentRep, m_scoreLabel;
    Ref<Node> m_score, m_join, m_rep, m_play;
    Ref<Node> m_clockPanel, TricksParent;
    /// Takes the clock's place.
    Ref<Node> m_finishedTag;

private:
    void ShowPrizes();
    void ShowTricks();
    Routine CountDown();

    Model m_currentTournamentModel;
    State m_currentTournamentUIType = State::Ranking;
    std::function<void(const Model&, State)> m_callback;
    std::function<void(const Model&)> m_onChangeToClaim;
};

} // namespace QovGameLogic

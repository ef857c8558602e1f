/*
 * Fills a tournament's card with its name, picture, prizes, tricks and clock, and shows the button
 * that fits its state. Initialize does all of this and may run again on the same card, as the
 * ranking panel does for each tournament it opens. It then starts the countdown, whose end
 * switches the card to Claim and tells the owner. Taps go to the owner's callback with the
 * tournament and the state given to Initialize.
 */
#include "game/competitions/tournaments/tournament_ui.h"

#include "game/backend/server_clock.h"
#include "game/characters/pictures/trick_art.h"
#include "game/competitions/widgets/cup_name.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/kit/kit.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

// Both ends are rounded to whole numbers, so 299.6 reads as 300. A highest value of 999999 or more
// is replaced by a plus sign.
std::string ReputationRange(float lowest, float highest) {
    const std::string from = LocalizedDigits(std::lround(lowest));
    return highest >= UnboundedReputation ? from + "+" : from + "-" + LocalizedDigits(std::lround(highest));
}

void TournamentUI::Initialize(const Model& tournament, State type, std::function<void(const Model&, State)> callback,
                              std::function<void(const Model&)> onChangeToClaim) {
    // Ends the countdown of the tournament shown before, which would otherwise go on writing its
    // time and switch this card to Claim.
    StopAllRoutines();
    BaseEventUI::Initialize(CupName(tournament.tournament_id, tournament.name));
    // Has to precede the calls below, which read the price, prizes, tricks and end date from this
    // copy.
    m_currentTournamentModel = tournament;
    m_currentTournamentUIType = type;
    m_callback = std::move(callback);
    m_onChangeToClaim = std::move(onChangeToClaim);

    m_eventImage->sprite = Constants::GetActor2DSprite(tournament.actor_to_play);
    // NotRep is the only state whose button shows the range.
    if (type == State::NotRep) {
        m_tournamentRep->SetText(ReputationRange(tournament.min_player_reputation, tournament.max_player_reputation));
    }
    UpdateButton(type);
    UpdateTimer("");
    ShowPrizes();
    ShowTricks();
    // A card that is hidden at this moment gets no countdown, and so no switch to Claim, until
    // Initialize runs again while it is visible.
    if (node().IsActiveInHierarchy()) StartRoutine(CountDown());
}

void TournamentUI::UpdateButton(State type) {
    m_clockPanel->SetActive(type != State::Claim);
    m_finishedTag->SetActive(type == State::Claim);
    // A card without buttons has none of the parts below. The clock and the finished tag exist on
    // both kinds and are therefore set first.
    if (!m_score) return;
    m_score->SetActive(type == State::Claim || type == State::Score);
    m_join->SetActive(type == State::Join);
    m_rep->SetActive(type == State::NotRep);
    m_play->SetActive(type == State::Play);
    // Claim and Score share one button and differ only in its label. The state Ranking shows no
    // button at all.
    kit::SetKey(*m_scoreLabel, type == State::Claim ? "TournamentResults" : "TournamentRanking");
    m_tournamentPrice->SetText(LocalizedDigits(m_currentTournamentModel.sc_ticket_price));
}

void TournamentUI::OnClick() {
    if (m_callback) m_callback(m_currentTournamentModel, m_currentTournamentUIType);
}

void TournamentUI::ShowPrizes() {
    using protocol::RewardsTypes;
    const Model& tournament = m_currentTournamentModel;
    // Only the first gem reward is shown, and no gem prize when the list is empty. Coins and the
    // bag always follow.
    if (!tournament.hc_rewards.empty())
        IntantiatePrize(Format("×{0}", LocalizedDigits(tournament.hc_rewards[0])), RewardsTypes::Gem);
    IntantiatePrize(LocalizedDigits(tournament.sc_mult_per_level), RewardsTypes::Coin);
    IntantiatePrize("×1", RewardsTypes::Bag);
}

void TournamentUI::ShowTricks() {
    // Initialize may run again, and the tricks would otherwise pile up.
    TricksParent->DestroyChildren();
    // As on a phone: a taller screen's card grows them where it grows.
    const CupCardGeometry laidOut = Geometry(0);
    for (const int id : m_currentTournamentModel.trick_to_play) {
        const CardPtr card = GameSettings::GetCardModel(id);
        // An id without a card is left out, so the grid can hold fewer tricks than the tournament
        // names.
        if (!card) continue;
        const TrickData& trick = *card->trick;
        Node& cell = TricksParent->AddChild("Trick");
        // A rarity above Legendary is drawn as Legendary, which keeps the cast within the values
        // up to that one.
        kit::Card(cell, {.place = laidOut.trickCard,
                         .rarity = static_cast<kit::Rarity>(std::min(trick.rarity, RarityType::Legendary)),
                         .art = TrickIllustration(trick.spriteFilename),
                         .nameplate = false});
        // The trick's own name stands in when its description has no localized text.
        kit::Caption(cell, {.name = "TrickName",
                            .place = laidOut.trickName,
                            .text = LocalizationManager::GetValue(card->Description).value_or(trick.name),
                            .color = kit::White,
                            .align = TextAlign::Left,
                            .wrap = true,
                            .outlined = true});
    }
}

Routine TournamentUI::CountDown() {
    // Kept as a local of the routine, so it lives across the whole wait below.
    const std::function<void(TimeSpan)> show = [this](TimeSpan left) {
        UpdateTimer(CountDownManager::FormatDateWithToTalHours(left));
    };
    co_await ServerClock::GenericTimeRoutine(m_currentTournamentModel.end_date, show);
    UpdateButton(State::Claim);
    // Runs after the button has changed, so the owner finds the card already in its finished look.
    if (m_onChangeToClaim) m_onChangeToClaim(m_currentTournamentModel);
}

} // namespace QovGameLogic

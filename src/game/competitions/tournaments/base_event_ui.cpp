/*
 * Fills an event's card through the nodes it refers to; Initialize comes first, as it empties the
 * prize grid that each IntantiatePrize call then adds to.
 */
#include "game/competitions/tournaments/base_event_ui.h"

#include "game/app/widgets/countdown_ui.h"
#include "game/kit/kit.h"
#include "game/ui/status_bar/prize_behaviour.h"

namespace QovGameLogic {

void BaseEventUI::Initialize(const std::string& title) {
    m_titleText->SetText(title);
    m_prizeGrid->DestroyChildren();
}

void BaseEventUI::UpdateTimer(const std::string& time) {
    m_countDown->UpdateCountDown(time);
}

// Appends a cell on each call, so calling it again for the same prize shows it twice until the
// grid is emptied.
void BaseEventUI::IntantiatePrize(const std::string& text, protocol::RewardsTypes prize) {
    using protocol::RewardsTypes;
    const auto parts =
        kit::Amount(*m_prizeGrid, {.name = "Prize", .place = Place::Size(186, 80), .sprite = kit::CoinSprite()});
    auto& row = parts.root.Add<PrizeBehaviour>();
    row.m_text = parts.amount;
    row.m_image = parts.icon;
    // The label, icon and pictures are assigned before `row.Initialize` gets the text and type.
    row.m_prizesImages = {{.Type = RewardsTypes::Gem, .Sprite = kit::GemSprite()},
                          {.Type = RewardsTypes::Coin, .Sprite = kit::CoinSprite()},
                          {.Type = RewardsTypes::Bag, .Sprite = Sprites::Load("Bags/levelUp")}};
    row.Initialize(text, prize);
}

} // namespace QovGameLogic

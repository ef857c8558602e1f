/*
 * Shows a card's picture, name and level on a kit card view. `Create` builds the view and puts
 * this component on the same node, and `SetData` then fills it from a card model.
 */
#pragma once

#include "game/prelude.h"

#include "game/kit/kit.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_art.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

enum class CardViewType { Full, Clean, CleanLevel, BagReward, EnoughtLevel };

struct CardBinding {
    bool isClickable = true;
    bool enableUpgradeIcon = true;
    bool showLevel = false;
    CardViewType viewType = CardViewType::Full;
    bool showXPBar = true;
};

// PENDING: the card widget. This only shows a star's card; a tap must open its details.
class CardInfo : public Component {
public:
    // This sets `m_view`, which `SetData` and `RefreshLevelText` use without a check, so
    // components must be made here.
    static CardInfo& Create(Node& parent, const Placement& place) {
        auto& view = kit::Card(parent, {.place = place, .rarity = kit::Rarity::Legendary});
        auto& info = view.node().Add<CardInfo>();
        info.m_view = view;
        return info;
    }
    // The card and its trick must not be null. The card is kept, but later changes of its level
    // show only after `RefreshLevelText`.
    void SetData(const CardPtr& card, const CardBinding&) {
        profileTrick = card;
        m_view->art->sprite = TrickIllustration(card->trick->spriteFilename);
        m_view->title->SetText(card->trick->name);
        RefreshLevelText(card->level);
    }
    // A card at level 0 is shown as level 1.
    void RefreshLevelText(int level) { m_view->SetLevel(std::max(level, 1)); }
    void SetCorrectInfoToLevelUp() {}
    void ActiveLevelText(bool) {}
    void ClickEnabled(bool) {}
    void Pulse() { kit::Bump(node()); }

    CardPtr profileTrick;

private:
    Ref<kit::CardView> m_view;
};

} // namespace QovGameLogic

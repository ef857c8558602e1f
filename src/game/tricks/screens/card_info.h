#pragma once
#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"

namespace nd {
class Animator;
class Button;
} // namespace nd

namespace QovGameLogic {

class InGameNotificationView;
namespace kit {
class CardView;
}

ND_ENUM(CardViewType, Full, Clean, CleanLevel, BagReward, EnoughtLevel);

/// What a card widget shows besides its picture and points.
struct CardLook {
    /// Marks a card that has the copies for its next level.
    bool enableUpgradeIcon = true;
    /// Shows the level even on a widget that is not tappable.
    bool showLevel = false;
    /// With `showLevel`, a level below this one is written in red.
    int levelToCompare = -1;
    CardViewType viewType = CardViewType::Full;
};

struct CardBinding {
    bool isClickable = false;
    bool isDeck = false;
    /// Runs on a tap, and when the panel that the tap opened closes. Guard both.
    Action onClick, onClose;
    CardLook look;
    bool showNotification = false;
    /// A widget that is not tappable then keeps its `hideXpBar`; otherwise only a tappable one shows its copies.
    bool showXPBar = false;
};

/// One of the player's cards, on any screen. A tap opens the trick's panel.
///
///     CardInfo::Create(row).SetData(card, {.look = {.viewType = CardViewType::CleanLevel}});
class CardInfo : public Component {
public:
    static constexpr const char* Tag = "CardInfo";

    /// The card scales to the width of its place. Its bar of copies hangs below it.
    static CardInfo& Create(Node& parent, const std::optional<Placement>& place = {});

    void SetData(CardPtr card, CardBinding binding = {});
    /// Draws the bound card again.
    void UpdateCardData(const CardLook& look = {});
    /// Opens the panel, also for a widget that was bound as not tappable.
    void OnClick();

    void RefreshLevelText(int level);
    void ActiveLevelText(bool active);
    void HandleBgTypeAccordToRarity();
    /// Leaves the frame and the level, for an animation that counts the level up.
    void SetCorrectInfoToLevelUp();
    /// Greys a card that the player has yet to find.
    void SetDimmed(bool dimmed);
    void ClickEnabled(bool value) { _clickEnabled = value; }
    void Pulse();

    [[nodiscard]] bool IsClickable() const { return m_binding.isClickable; }
    [[nodiscard]] bool IsDeck() const { return m_binding.isDeck; }

    CardPtr profileTrick;
    bool hideXpBar = false;

    Ref<kit::CardView> view;
    Ref<Button> button;
    Ref<InGameNotificationView> notifiationView;
    /// Holds one mark for each of the most movements that a trick has.
    Ref<Node> movsCountContainer;

private:
    void ShowLevel(const CardLook& look);
    void ShowCopies(const CardLook& look);
    void ShowMovements();

    CardBinding m_binding;
    bool _clickEnabled = true;
};

} // namespace QovGameLogic

#include "game/tricks/screens/card_info.h"

#include "engine/animation/animator.h"
#include "game/kit/kit.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/app_trick_info.h"
#include "game/tricks/screens/base_card_info.h"
#include "game/ui/badges/in_game_notification_view.h"

namespace QovGameLogic {
namespace {

constexpr int MostMovements = 5;
// The marks of a trick's touches, one under another, and the ink round them.
constexpr float MarkSide = 15, MarkPitch = 19, TabRim = 5;
// Where the tab stands on the card's face: hung on its left edge as far out as the level's tag on its corner, over the
// frame and no more than the picture's rim, its foot clear of the rarity's pips.
constexpr float TabLeft = -6, TabFoot = 216;

/// The tab's place on the card's face, as tall as that many marks.
Placement TabFor(int marks) {
    const float height = MarkPitch * static_cast<float>(marks) - (MarkPitch - MarkSide) + 2 * TabRim;
    return Place::TopLeft(TabLeft, TabFoot - height, MarkSide + 2 * TabRim, height);
}

/// The marks stand on a tab of ink hung on the card's edge, as the level's and the points' tags hang on its corners:
/// drawn on the picture, the five of a legendary trick ran down over the figure's shoe and the ball.
Node& BuildMovementMarks(Node& face) {
    Node& tab = face.AddChild("Movements", TabFor(MostMovements));
    tab.Add<Shape>(ShapeStyle{.fill = kit::Ink, .radius = MarkSide / 2 + TabRim});
    // The shown marks are the last ones, from the tab's foot up.
    for (int index = 0; index < MostMovements; ++index) {
        const float up = TabRim + MarkPitch * static_cast<float>(MostMovements - 1 - index);
        tab.AddChild("Mark", Place::Bottom(up, MarkSide, MarkSide))
            .Add<Shape>(ShapeStyle{.fill = kit::Paper, .radius = MarkSide / 2, .border = 3, .borderColor = kit::Ink});
    }
    return tab;
}

void AnimateUpgradeArrow(Node& arrow) {
    constexpr float Beat = 0.9f;
    arrow.Add<Animator>()
        .AddKeyed("cardLevelUpIcon", Beat)
        .Scale(arrow, {{0, Vec3{1}}, {Beat / 3, Vec3{1.2f}, Ease::OutCubic}, {Beat, Vec3{1}, Ease::InQuad}})
        .Loop();
}

} // namespace

CardInfo& CardInfo::Create(Node& parent, const std::optional<Placement>& place) {
    const WakeBarrier barrier;
    kit::CardView& view = kit::Card(parent, {.place = place});
    Node& node = view.node();
    node.tag = Tag;
    auto& info = node.Add<CardInfo>();
    info.view = view;
    info.button = kit::Tappable(node, Bind(info, &CardInfo::OnClick));
    info.movsCountContainer = BuildMovementMarks(*view.face);
    // Under the points, which have the corner.
    info.notifiationView = view.face->AddChild("News", Place::TopRight(14, 66, 10, 10)).Add<InGameNotificationView>();
    AnimateUpgradeArrow(*view.upgradeArrow);
    return info;
}

void CardInfo::SetData(CardPtr card, CardBinding binding) {
    profileTrick = std::move(card);
    m_binding = std::move(binding);
    if (m_binding.isClickable || !m_binding.showXPBar) hideXpBar = !m_binding.isClickable;
    m_binding.showNotification ? notifiationView->Instant() : notifiationView->RemoveInstant();
    UpdateCardData(m_binding.look);
}

void CardInfo::UpdateCardData(const CardLook& look) {
    if (!profileTrick) return;
    ShowTrickOnCard(*view, *profileTrick->trick, 0);
    view->SetPoints(profileTrick->averagePontuation());
    ShowLevel(look);
    ShowCopies(look);
    ShowMovements();
    // Switched off, the button lets a touch through to the row or the tile that the card lies on.
    button->interactable = m_binding.isClickable;
    button->SetEnabled(m_binding.isClickable);
}

void CardInfo::ShowLevel(const CardLook& look) {
    RefreshLevelText(profileTrick->level);
    view->level->color = look.showLevel && profileTrick->level < look.levelToCompare ? kit::Pink : kit::Ink;
    const bool always = look.viewType == CardViewType::CleanLevel || look.viewType == CardViewType::BagReward;
    ActiveLevelText(always || (look.viewType != CardViewType::Clean && (m_binding.isClickable || look.showLevel)));
}

void CardInfo::ShowCopies(const CardLook& look) {
    const CardModel& card = *profileTrick;
    const bool clean = look.viewType == CardViewType::Clean || look.viewType == CardViewType::CleanLevel;
    const bool reward = look.viewType == CardViewType::BagReward;
    const bool shown = card.maxxp() > 0 && !clean && (reward || !hideXpBar);
    const bool ready = look.enableUpgradeIcon && card.CanUp() && !card.MaxLevel();

    view->SetCopies(card.xp(), card.maxxp());
    view->copies->tone = ready ? kit::Tone::Primary : kit::Tone::Gem;
    view->copies->node().SetActive(shown);
    view->upgradeArrow->SetActive(shown && ready && !reward);
}

void CardInfo::ShowMovements() {
    const int shown = std::min(static_cast<int>(profileTrick->trick->movementList.size()), MostMovements);
    const int hidden = MostMovements - shown;
    for (Node* mark : movsCountContainer->Children()) mark->SetActive(mark->SiblingIndex() >= hidden);
    movsCountContainer->SetPlacement(TabFor(shown));
}

void CardInfo::OnClick() {
    if (!_clickEnabled || !profileTrick) return;
    if (m_binding.onClick) m_binding.onClick();
    AppTrickInfo::OpenTrickInfo(profileTrick, this, m_binding.isDeck, m_binding.onClose);
    view->upgradeArrow->SetActive(false);
}

void CardInfo::RefreshLevelText(int level) {
    const bool shown = view->level->node().IsActive();
    view->SetLevel(std::max(level, 1));
    ActiveLevelText(shown);
}

void CardInfo::ActiveLevelText(bool active) {
    view->level->node().SetActive(active);
}

void CardInfo::HandleBgTypeAccordToRarity() {
    ShowTrickOnCard(*view, *profileTrick->trick, 0);
}

void CardInfo::SetCorrectInfoToLevelUp() {
    HandleBgTypeAccordToRarity();
    view->upgradeArrow->SetActive(false);
    view->copies->node().SetActive(false);
    ActiveLevelText(true);
}

void CardInfo::SetDimmed(bool dimmed) {
    view->SetLocked(dimmed);
    movsCountContainer->SetActive(!dimmed);
}

void CardInfo::Pulse() {
    kit::Bump(node());
}

} // namespace QovGameLogic

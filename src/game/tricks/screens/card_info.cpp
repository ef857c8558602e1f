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

Node& BuildMovementMarks(Node& face) {
    constexpr float Side = 15, Pitch = 19;
    Node& marks = face.AddChild("Movements", Place::TopLeft(20, 120, Side, Pitch * MostMovements));
    for (int index = 0; index < MostMovements; ++index) {
        marks.AddChild("Mark", Place::Top(Pitch * static_cast<float>(index), Side, Side))
            .Add<Shape>(ShapeStyle{.fill = kit::Paper, .radius = Side / 2, .border = 3, .borderColor = kit::Ink});
    }
    return marks;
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
    const int hidden = MostMovements - static_cast<int>(profileTrick->trick->movementList.size());
    for (Node* mark : movsCountContainer->Children()) mark->SetActive(mark->SiblingIndex() >= hidden);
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

#include "game/match/hud/ingame_card_info.h"

#include "engine/ui/group.h"
#include "game/kit/kit.h"
#include "game/match/ball/grade_effect.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// The card's two places on the strip, from its middle.
constexpr Vec2 CurrentPlace{-190, 16};
constexpr Vec2 NextPlace{196, 12};
constexpr float NextScale = 0.5f;
constexpr float MoveSeconds = 0.26f;

std::string TitleOf(const TrickData& trick) {
    return LocalizationManager::GetValue(Format("Trick_{0}", trick.id)).value_or(trick.name);
}

} // namespace

void ShowTrickOnCard(kit::CardView& card, const TrickData& trick, int level) {
    card.rarity = trick.rarity == RarityType::None ? kit::Rarity::Common : static_cast<kit::Rarity>(trick.rarity);
    card.art->sprite = Sprites::Load("TrickCards/Illustrations/" + trick.spriteFilename);
    card.title->SetText(TitleOf(trick));
    if (level > 0) card.SetLevel(level);
}

IngameCardInfo& IngameCardInfo::Create(Node& strip, const TrickData& trick) {
    Node& node = strip.AddChild("IngameCard", Place::Fill());
    node.MoveToFirst();
    auto& info = node.Add<IngameCardInfo>();

    Node& details = node.AddChild("Movements", Place::Fill(146, 10, 96, 14));
    info.movsCountContainer = details;
    kit::Heading(details, {.name = "TrickName",
                           .place = Place::TopLeft(6, 4, 238, 54),
                           .text = TitleOf(trick),
                           .size = 38,
                           .align = TextAlign::Left});
    for (size_t i = 0; i < trick.movementList.size(); ++i) {
        const Placement place = Place::BottomLeft(51 * static_cast<float>(i), 6, 48, 48);
        info.movementImg.emplace_back(kit::GradeMark(details, i == 0 ? kit::Mark::Current : kit::Mark::Waiting, place));
    }

    kit::CardView& card = kit::Card(node, {.place = Place::Centre(142, 185)});
    const CardPtr owned = trick.GetCardModel();
    ShowTrickOnCard(card, trick, owned ? owned->level : 0);
    info.m_card = card.node();
    info.m_nextLabel =
        kit::Caption(node, {.name = "Next", .place = Place::BottomRight(8, 8, 100, 26), .key = "MatchNext", .size = 20})
            .node();
    return info;
}

void IngameCardInfo::FadeIn() {
    m_card->SetAnchoredPosition(CurrentPlace);
    m_nextLabel->SetActive(false);
    kit::Enter(node(), kit::Entrance::Fade);
}

void IngameCardInfo::FadeInNext() {
    m_card->SetAnchoredPosition(NextPlace);
    m_card->SetLocalScale(NextScale);
    movsCountContainer->SetActive(false);
    kit::Enter(node(), kit::Entrance::Fade, MoveSeconds);
}

void IngameCardInfo::SlideUp() {
    m_nextLabel->SetActive(false);
    movsCountContainer->SetActive(true);
    kit::Enter(*movsCountContainer, kit::Entrance::Fade, MoveSeconds / 2);
    Tween::MoveAnchored(*m_card, CurrentPlace, MoveSeconds).With(Ease::OutCubic);
    Tween::Scale(*m_card, Vec3{1}, MoveSeconds).With(Ease::OutBack);
}

void IngameCardInfo::SlideOut() {
    movsCountContainer->SetActive(false);
    Tween::MoveAnchored(*m_card, CurrentPlace - Vec2{0, 280}, MoveSeconds).With(Ease::InCubic);
    node().DestroyAfter(MoveSeconds);
}

void IngameCardInfo::SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) {
    const int count = static_cast<int>(movementImg.size());
    if (movIndex < 0 || movIndex >= count) return;
    movementImg[movIndex]->sprite = kit::MarkSprite(MarkOf(ballHitRange));
    kit::Bump(movementImg[movIndex]->node());
    if (movIndex + 1 < count) movementImg[movIndex + 1]->sprite = kit::MarkSprite(kit::Mark::Current);
}

} // namespace QovGameLogic

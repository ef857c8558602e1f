#include "game/match/hud/ingame_card_info.h"

#include "engine/ui/group.h"
#include "game/kit/kit.h"
#include "game/match/ball/grade_effect.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// The card's two places on the strip, from its middle.
constexpr Vec2 CurrentPlace{-190, 16};
constexpr Vec2 NextPlace{186, 12};
constexpr float NextScale = 0.5f;
// The word under the next card, centred on it and clear of the strip's slanted end.
constexpr float NextLabelWidth = 100;
constexpr float MoveSeconds = 0.26f;

} // namespace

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
    ShowTrickOnCard(card, trick, ShownLevel(trick));
    // The name is written large beside the card: its nameplate carries the level's tag instead, a tag of its own size
    // in the nameplate's middle that leaves the rarity's pips above it clear, where one across the whole nameplate
    // would cut into them.
    card.title->node().SetActive(false);
    card.level->node().SetPlacement(Place::TopLeft(73, 238, 84, 48));
    info.card = card;
    const float nextLabelRight = StripSize.x / 2 - NextPlace.x - NextLabelWidth / 2;
    info.m_nextLabel =
        kit::Caption(node, {.name = "Next",
                            .place = Place::BottomRight(nextLabelRight, 6, NextLabelWidth, kit::SmallestLabel),
                            .key = "MatchNext"})
            .node();
    return info;
}

void IngameCardInfo::FadeIn() {
    card->node().SetAnchoredPosition(CurrentPlace);
    m_nextLabel->SetActive(false);
    card->corners->SetActive(true);
    kit::Enter(node(), kit::Entrance::Fade);
}

void IngameCardInfo::FadeInNext() {
    card->node().SetAnchoredPosition(NextPlace);
    card->node().SetLocalScale(NextScale);
    // At half size the level's tag would be too small to read: the next card shows its picture and the word only.
    card->corners->SetActive(false);
    kit::ShowNameplate(*card, false);
    HideTrickData();
    kit::Enter(node(), kit::Entrance::Fade, MoveSeconds);
}

void IngameCardInfo::SlideUp() {
    m_nextLabel->SetActive(false);
    card->corners->SetActive(true);
    kit::ShowNameplate(*card, true);
    movsCountContainer->SetActive(true);
    kit::Enter(*movsCountContainer, kit::Entrance::Fade, MoveSeconds / 2);
    Tween::MoveAnchored(card->node(), CurrentPlace, MoveSeconds).With(Ease::OutCubic);
    Tween::Scale(card->node(), Vec3{1}, MoveSeconds).With(Ease::OutBack);
}

void IngameCardInfo::SlideOut() {
    HideTrickData();
    Tween::MoveAnchored(card->node(), CurrentPlace - Vec2{0, 280}, MoveSeconds).With(Ease::InCubic);
    // A taller screen leaves room below the bar, where a card that only dropped would vanish in sight.
    Group& fading = node().GetOrAdd<Group>();
    Tween::Value(this, fading.alpha, 0, MoveSeconds, [&fading](float alpha) { fading.alpha = alpha; });
    node().DestroyAfter(MoveSeconds);
}

void IngameCardInfo::SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) {
    Image* const mark = MarkAt(movIndex);
    if (!mark) return;
    mark->sprite = kit::MarkSprite(MarkOf(ballHitRange));
    kit::Bump(mark->node());
    if (Image* next = MarkAt(movIndex + 1)) next->sprite = kit::MarkSprite(kit::Mark::Current);
}

} // namespace QovGameLogic

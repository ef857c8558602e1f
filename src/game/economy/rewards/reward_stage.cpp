#include "game/economy/rewards/reward_stage.h"

#include "engine/core/screen_shape.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_view.h"
#include "game/economy/bags/bag_model.h"
#include "game/economy/rewards/reward_bag_color.h"
#include "game/economy/rewards/reward_pictures.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

// Points from the top left of a column of the drawn width in the middle of the screen, which a wider screen leaves
// with room on both sides. The card stands under the title's line, and its copies' bar and a button under them keep
// clear of the open bag's handle: larger, the card would push them onto it.
constexpr Vec2 PrizeCentre{540, 731}, BagMouth{540, 1490}, BagFoot{540, 1725};
/// The bag's view is no wider than the bag swings, so that, grown on a tall screen, it stays a part of the picture.
constexpr Vec2 CardSize{466, 608}, BagViewSize{700, 760};
/// A closed bag waits nearer the middle of the screen, and larger.
constexpr float WaitingRise = 400, WaitingScale = 1.35f;
/// On a screen taller than the drawn one the title stands lower by half of the added points: the closed bag waits
/// lower by this share of them and grows up from its foot by `GrowthPerPoint` for each, to at most `MostGrowth`, so
/// that the bands over it and under it do not stay as tall while the screen around it grows.
constexpr float LoweredShare = 0.15f, GrowthPerPoint = 0.15f / 400, MostGrowth = 0.15f;

// The beats of one show, in seconds from its start.
constexpr float Launch = 0.16f, Burst = 0.46f, FlipStart = 0.56f, FlipEnd = 0.96f, Settled = 1.2f;
constexpr float DropSeconds = 0.22f;

constexpr Color BeamColor = Color::Hex(0xFFE9A0);
constexpr float Pi = 3.14159265f;

/// How far `time` is through a beat, from 0 to 1.
float Through(float time, float from, float to) {
    return Clamp01((time - from) / (to - from));
}

float EaseOut(float ratio) {
    return 1 - std::pow(1 - ratio, 3.0f);
}

Placement Around(Vec2 centre, Vec2 size) {
    Placement place = Place::Top(centre.y - size.y / 2, size.x, size.y);
    place.position.x += centre.x - ScreenWidth / 2;
    return place;
}

/// Paints in the middle column, whatever the width of the screen.
void InTheMiddle(Painter& painter, Vec2 size) {
    painter.Translate({(size.x - ScreenWidth) / 2, 0});
}

} // namespace

RewardStage::Waiting RewardStage::WaitingOnThisScreen() {
    const float added = kit::AddedHeight();
    return {.rise = WaitingRise - LoweredShare * added,
            .scale = WaitingScale * (1 + std::min(GrowthPerPoint * added, MostGrowth))};
}

RewardStage& RewardStage::Build(Node& parent) {
    // The bag stands on the tap's caption at the foot of the screen, as on the drawn one: a taller screen leaves its
    // extra room above the show rather than between the bag and the caption.
    Node& root = parent.AddChild("Stage", Place::BottomBand(0, ScreenHeight));
    auto& stage = root.Add<RewardStage>();
    kit::Sketch(root, "Light", Place::Fill(), Guard(&stage, [&stage](Painter& painter, Vec2 size) {
                    InTheMiddle(painter, size);
                    stage.PaintLight(painter);
                }));
    stage.m_confetti = kit::Confetti(root, {.place = Place::Fill(0, 300, 0, 420)}).node();
    kit::Sparkles(*stage.m_confetti);
    stage.m_confetti->SetActive(false);
    stage.m_waiting = WaitingOnThisScreen();
    stage.BuildBag();

    stage.m_prize = root.AddChild("Prize", Around(PrizeCentre, CardSize));
    stage.m_picture = kit::Picture(*stage.m_prize, {.place = Place::Centre(0, -50, 620, 560)});
    kit::Bob(stage.m_picture->node());
    stage.BuildCard();
    kit::Sketch(root, "Burst", Place::Fill(), Guard(&stage, [&stage](Painter& painter, Vec2 size) {
                    InTheMiddle(painter, size);
                    stage.PaintBurst(painter);
                }));

    stage.details = root.AddChild("Details", Place::Fill());
    kit::Enter(*stage.details, kit::Entrance::Fade);
    stage.m_copies = kit::Bar(*stage.details, {.name = "Copies", .place = Place::Top(1080, 500, 60), .count = "0"});
    stage.Clear();
    stage.m_isOpen = false;
    return stage;
}

void RewardStage::BuildBag() {
    Node& holder = node().AddChild("BagView", Around(BagFoot - Vec2{0, 320}, BagViewSize).Pivot(0.5f, 0.08f));
    auto& view = holder.Add<ModelView>();
    m_bag = BagModel::Create(view.Root());
    m_bag->beam->SetEnabled(false);
    m_bag->node().Add<RewardBagColor>();
    Camera& camera = view.GetCamera();
    camera.orthographic = true;
    camera.orthographicSize = 0.95f;
    camera.Aim({0, 2.0f, -3}, {0, 0.72f, 0});
    m_bagView = holder;
    m_bagRest = holder.AnchoredPosition();
}

void RewardStage::BuildCard() {
    m_cardBack = kit::Picture(*m_prize, {.name = "CardBack", .sprite = kit::CardBackSprite()}).node();
    m_cardFront = m_prize->AddChild("CardFront", Place::Fill());
    m_card = kit::Card(*m_cardFront, {.place = Place::Fill(), .glows = true});
    m_rarity = kit::Tag(*m_cardFront, {.name = "Rarity", .place = Place::Top(-34, 260, 72), .color = kit::White});
    m_newTag =
        kit::Tag(*m_cardFront, {.name = "New", .place = Place::TopLeft(-70, 70, 200, 76), .key = "RewardNew"}).node();
    m_newTag->SetLocalEuler({0, 0, 12});
    kit::Pulse(*m_newTag, 0.08f);

    Node& disc = kit::Sketch(*m_cardFront, "CountDisc", Place::BottomRight(-116, -34, 144, 144),
                             [](Painter& painter, Vec2 size) {
                                 painter.Circle(size / 2.0f, size.x / 2,
                                                kit::Inked(kit::ColorsOf(kit::Tone::Video).Face(), 0, 0, 9));
                             })
                     .node();
    m_count = kit::Number(disc, {.name = "Count", .place = Place::Fill(14), .size = 88, .color = kit::Ink});
    kit::Enter(disc, kit::Entrance::Burst, FlipEnd - FlipStart);
}

void RewardStage::Present(const RewardModel& entry) {
    Clear();
    const CardPtr card = CardOf(entry);
    m_isCard = card != nullptr;
    m_light = entry.rewardType == Enums::RewardsTypes::Coin  ? kit::Sun
              : entry.rewardType == Enums::RewardsTypes::Gem ? kit::Aqua
                                                             : kit::Pink;
    if (card) FillCard(*card, entry.quantity);
    m_picture->sprite = PictureOf(entry);
    m_copies->node().SetActive(m_isCard);
    m_confetti->SetActive(true);
    m_age = 0;
    SoundManager::instance()->PlaySound(m_isCard ? "getCard" : "ui_buyCoins", false, -1, Burst);
}

void RewardStage::FillCard(const CardModel& card, unsigned copies) {
    ShowCardFace(*m_card, card);
    m_light = kit::ColorsOf(m_card->rarity).light;
    m_rarity->SetText(Localized(EnumName(static_cast<RarityType>(m_card->rarity))));
    m_count->SetText(Format("×{0}", std::max(copies, 1u)));
    m_newTag->SetActive(card.cards <= static_cast<int>(std::max(copies, 1u)));
    m_copies->tone = card.CanUp() ? kit::Tone::Primary : kit::Tone::Gem;
    m_copies->SetProgress(card.xp(), card.maxxp());
    m_copiesFill = std::exchange(m_copies->fillAmount, 0.0f);
}

void RewardStage::Clear() {
    m_isOpen = true;
    m_age.reset();
    m_prize->SetActive(false);
    details->SetActive(false);
}

void RewardStage::Update() {
    const float delta = Time::UnscaledDelta();
    m_clock += delta;
    if (m_isOpen) m_drop = Clamp01(m_drop + delta / DropSeconds);
    if (m_age) *m_age += delta;
    PoseBag();
    if (m_age) PosePrize();
}

void RewardStage::PoseBag() {
    const float waiting = 1 - EaseOut(m_drop);
    m_bagView->SetAnchoredPosition(m_bagRest + Vec2{0, m_waiting.rise * waiting});
    m_bagView->SetLocalScale(Lerp(1.0f, m_waiting.scale, waiting));

    // It crouches before the launch and wobbles after it; while it waits, something inside kicks now and then.
    const float age = m_age.value_or(Settled);
    const float recoil = Through(age, Launch, Settled);
    const float stretch =
        age < Launch ? -0.22f * age / Launch : 0.26f * std::cos(recoil * 5 * Pi) * std::pow(1 - recoil, 3.0f);
    const float kick = waiting * std::pow(std::max(0.0f, std::sin(m_clock * 3.6f)), 6.0f);
    Node& bag = m_bag->node();
    bag.SetLocalScale({1 - stretch / 2, 1 + stretch + 0.06f * kick, 1 - stretch / 2});
    bag.SetLocalPosition({0, 0.1f * kick + std::max(0.0f, stretch) * 0.5f, 0});
    bag.SetLocalEuler({0, 20 + 6 * std::sin(m_clock * 1.3f), 6 * kick * std::sin(m_clock * 34)});
    m_bag->SetOpen(m_isOpen ? EaseOut(Through(age, Launch / 2, Launch * 2)) : 0);
}

void RewardStage::PosePrize() {
    const float age = *m_age;
    const float grown = Through(age, Burst, FlipStart + 0.15f);
    const float size = EaseOut(grown) + 0.14f * std::sin(Through(age, Burst, Settled) * Pi);
    const float turn = m_isCard ? std::cos(Through(age, FlipStart, FlipEnd) * Pi) : -1;
    m_prize->SetActive(age >= Burst);
    m_prize->SetLocalScale({size * std::abs(turn), size, 1});
    m_picture->node().SetActive(!m_isCard);
    m_cardBack->SetActive(m_isCard && turn > 0);
    m_cardFront->SetActive(m_isCard && turn <= 0);
    details->SetActive(age >= (m_isCard ? FlipEnd - 0.15f : FlipStart));
    if (age >= FlipEnd) m_copies->fillAmount = m_copiesFill;
}

void RewardStage::PaintLight(Painter& painter) const {
    // The shadow widens as the waiting bag rises, and with it as it grows on a taller screen.
    const float waiting = 1 - EaseOut(m_drop), rise = m_waiting.rise * waiting;
    const float grown = Lerp(1.0f, m_waiting.scale / WaitingScale, waiting);
    painter.Ellipse(BagFoot - Vec2{0, rise + 20}, Vec2{320 + WaitingRise * waiting / 4, 46} * grown,
                    {.fill = kit::Gloom.WithAlpha(0.6f), .blur = 22});
    if (!m_age) return;

    const float beam = EaseOut(Through(*m_age, Launch, Burst));
    const float top = Lerp(BagMouth.y, PrizeCentre.y, beam), spread = 170 + 230 * beam;
    painter.Polygon({{540 - spread, top}, {540 + spread, top}, BagMouth + Vec2{170, 0}, BagMouth - Vec2{170, 0}},
                    {.fill = {BeamColor.WithAlpha(0), BeamColor.WithAlpha(0.62f * beam)}});

    const float shine = Through(*m_age, Burst, FlipEnd);
    painter.Glow(PrizeCentre, 640, m_light.WithAlpha(0.7f * shine));
    kit::art::TurningRays(painter, PrizeCentre, 760 * EaseOut(shine),
                          {m_light.WithAlpha(0.55f * shine), m_light.WithAlpha(0)});
}

void RewardStage::PaintBurst(Painter& painter) const {
    if (!m_age || *m_age < Launch || *m_age > Settled) return;
    if (*m_age < Burst) {
        const float flown = EaseOut(Through(*m_age, Launch, Burst));
        const Vec2 ball = BagMouth + (PrizeCentre - BagMouth) * flown;
        painter.Glow(ball, 220, BeamColor.WithAlpha(0.8f));
        kit::art::Ball(painter, ball, 50 + 46 * flown, 540 * flown);
        return;
    }
    constexpr int Sparks = 12;
    const float spent = Through(*m_age, Burst, Settled), reach = EaseOut(spent);
    painter.Glow(PrizeCentre, 700, kit::White.WithAlpha(0.9f * (1 - Through(*m_age, Burst, FlipStart + 0.15f))));
    painter.Ring(PrizeCentre, 120 + 560 * reach, 40 * (1 - reach), kit::White.WithAlpha(1 - spent));
    for (int i = 0; i < Sparks; ++i) {
        const Vec2 at = Painter::Polar(PrizeCentre, (i % 2 ? 470 : 620) * reach, 15 + 360.0f * i / Sparks);
        kit::art::Spark(painter, at, 58 * (1 - spent), i % 2 ? m_light : kit::White);
    }
}

} // namespace QovGameLogic

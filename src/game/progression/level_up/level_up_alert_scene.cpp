#include "engine/animation/animator.h"
#include "engine/animation/keyed_clip.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/takes_turns.h"
#include "game/progression/level_up/card_carousel.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/level_up/level_up_windows.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using UI = CharacterProgressUIManager;

constexpr Vec2 RingRadii{400, 96};
constexpr float SpinSpeed = 520;
/// The least that a spin lasts, however soon its star is known.
constexpr float ShortestSpin = 0.9f;
constexpr float FlipSeconds = 0.4f;

// The star's card as the drawn shape was laid out with it, and the most that a taller screen lets it grow: wider, it
// would hide the ring's cards at its sides.
constexpr float CardsTop = 560, CardWidth = 440, LargestCardWidth = 560;
constexpr float NameTop = 1230, LevelTop = 1372;
// Of the points that a taller screen adds, the share that the star's card grows by in height.
constexpr float CardGrowth = 0.4f;

[[nodiscard]] constexpr float HeightOfCard(float width) {
    return width * kit::CardHeight / kit::CardWidth;
}

/// Where the offer's parts stand below the goal: on a taller screen the card grows and what is left of the added
/// points widens, in equal shares, the gaps above the card, below it, and between the star's level and the buttons,
/// so that the offer fills the room above them with no band of bare backdrop.
struct OfferLayout {
    float cardTop = CardsTop, cardWidth = CardWidth, nameTop = NameTop, levelTop = LevelTop;

    [[nodiscard]] float CardHeight() const { return HeightOfCard(cardWidth); }
    [[nodiscard]] float CardMiddle() const { return cardTop + CardHeight() / 2; }
};

OfferLayout LayOutOffer() {
    const auto [growth, gap] =
        kit::ShareTallerRoom(CardGrowth, HeightOfCard(LargestCardWidth) - HeightOfCard(CardWidth), 3);
    OfferLayout layout;
    layout.cardWidth = CardWidth + growth * kit::CardWidth / kit::CardHeight;
    layout.cardTop += gap;
    layout.nameTop += growth + 2 * gap;
    layout.levelTop += growth + 2 * gap;
    return layout;
}

CardCarousel& BuildCarousel(Node& window, UI& ui, const OfferLayout& layout) {
    Node& ring = window.AddChild("Carousel", Place::Top(layout.CardMiddle(), 0, 0));
    auto& carousel = ring.Add<CardCarousel>();
    carousel.radii = RingRadii;
    for (int i = 0; i <= CharacterProgressManager::MAX_ACTOR_LIST_CONT; ++i) {
        // The ring's cards are drawn too small for a name that reads: they show their stars' pictures only, and the
        // offered star's card in front carries the name.
        auto& slot = kit::Card(ring, {.name = "StarSlot", .rarity = kit::Rarity::Legendary, .nameplate = false});
        ui.actorImageGoList.push_back(slot);
        carousel.cards.push_back(slot.node());
    }
    return carousel;
}

/// The star's card, with a back that covers it during a spin.
Node& BuildChosenCard(Node& window, UI& ui, const OfferLayout& layout) {
    Node& card = window.AddChild("ChosenStar", Place::Top(layout.cardTop, layout.cardWidth, layout.CardHeight()));
    ui.selectedActorChallengeImage =
        kit::Card(card, {.place = Place::Fill(), .rarity = kit::Rarity::Legendary, .glows = true});
    ui.randomPictureIncognito =
        kit::Picture(card, {.name = "Incognito", .sprite = kit::CardBackSprite(), .fit = ImageFit::Stretch}).node();
    kit::Bob(card, 8);

    ui.m_selectedActonName = kit::Hero(
        window, {.name = "StarName", .place = Place::TopBand(layout.nameTop, 130, kit::Margin), .personsName = true});
    ui.m_selectedActorLevel =
        kit::Tag(window, {.name = "StarLevel", .place = Place::Top(layout.levelTop, 0, 64), .color = kit::Paper});
    kit::Enter(ui.m_selectedActonName->node(), kit::Entrance::Burst);
    return card;
}

Node& BuildActions(Node& window, UI& ui) {
    Node& actions = window.AddChild("Actions", Place::BottomBand(70, 370));
    auto& challenge = kit::Button(actions, {.name = "ChallengeButton",
                                            .place = Place::Top(0, 700, 186),
                                            .key = "LevelUpChallenge",
                                            .icon = "play",
                                            .onClick = Bind(ui, &UI::ShowChallengeWindow)});
    kit::Pulse(challenge.node());
    ui.levelUpAlertChallengeButton = challenge.node();

    const Placement drawPlace = Place::Bottom(20, 600, 126);
    const auto draw = [&ui](bool withAd) { return Guard(&ui, [&ui, withAd] { ui.RandomizeActor(withAd); }); };
    auto& paid = kit::Button(actions, {.name = "RandomizeButton",
                                       .place = drawPlace,
                                       .key = "LevelUpDrawAgain",
                                       .tone = kit::Tone::Gem,
                                       .costSprite = kit::GemSprite(),
                                       .cost = "2",
                                       .onClick = draw(false)});
    ui.randomizeButton = paid.node();
    ui.randomizeCost = paid.cost;
    ui.randomizeAdButton =
        kit::VideoButton(
            actions,
            {.name = "RandomizeAdButton", .place = drawPlace, .key = "LevelUpDrawAgain", .onClick = draw(true)})
            .node();
    return actions;
}

void AddSpin(Animator& animator, UI& ui, CardCarousel& carousel, Node& card, Node& actions) {
    const auto setSpeed = [&carousel](float speed) { carousel.speed = speed; };
    const Action reveal = Bind(ui, &UI::ActiveAfterRandomize);
    Node& back = *ui.randomPictureIncognito;
    constexpr float Half = FlipSeconds / 2;

    animator.AddKeyed("Rest", 0.2f)
        .Active(actions, {{0, true}})
        .Value(&carousel, {{0, CardCarousel::IdleSpeed}}, setSpeed)
        .Call(0.2f, reveal);
    animator.AddKeyed("Spin", ShortestSpin, {.tag = "Spining"})
        .Active(back, {{0, true}})
        .Active(actions, {{0, false}})
        .Active(*ui.levelUpAlertCloseButton, {{0, false}})
        .Scale(card, {{0, Vec3{1}}, {0.2f, Vec3{0.86f}}})
        .Value(&carousel, {{0, CardCarousel::IdleSpeed}, {0.2f, SpinSpeed}}, setSpeed);
    animator.AddKeyed("Stop", FlipSeconds, {.exitTo = "Rest"})
        .Active(back, {{0, true}, {Half, false}})
        .Scale(card, {{0, Vec3{0.86f}}, {Half, Vec3{0, 1, 1}}, {FlipSeconds, Vec3{1}, Ease::OutBack}})
        .Value(&carousel, {{0, SpinSpeed}, {FlipSeconds, CardCarousel::IdleSpeed}}, setSpeed)
        .Call(FlipSeconds, reveal);
    animator.AddTransition({.from = "Rest", .to = "Spin", .when = "SpinAfterEnter"});
    animator.AddTransition({.from = "Spin", .to = "Stop", .when = "SpinEnd", .atEnd = true});
    // Not as the spin begins: a free draw knows its end in the same frame.
    animator.onStateEnter.Add(&animator, [&animator](const StateInfo& state) {
        if (state.name != "Stop") return;
        animator.SetBool("SpinAfterEnter", false);
        animator.SetBool("SpinEnd", false);
    });
}

} // namespace

void BuildLevelUpAlert(Node& canvas, CharacterProgressUIManager& ui, CharacterProgressManager& progress) {
    Node& window = canvas.AddChild("LevelUpAlert", Place::Fill());
    ui.levelUpAlertWindow = window;
    window.Add<kit::TakesTurns>();
    kit::Scenery(window, kit::Backdrop::Reveal);
    kit::Enter(window, kit::Entrance::Fade);
    kit::Banner(window, {.place = Place::Top(290, 0, 124), .key = "LevelUpAlertTitle", .tone = kit::Tone::Alert});
    ui.goalText = kit::Body(window, {.name = "Goal", .place = Place::TopBand(440, 70, kit::Margin), .outlined = true});

    auto& close = kit::IconButton(window, {.name = "LevelUpCloseButton",
                                           .place = Place::TopLeft(kit::Margin, 182, 104, 110),
                                           .icon = "arrow-left",
                                           .onClick = Guard(&window, [&window] { window.SetActive(false); })});
    AddBackKey(close);
    ui.levelUpAlertCloseButton = close.node();

    const OfferLayout layout = LayOutOffer();
    CardCarousel& carousel = BuildCarousel(window, ui, layout);
    Node& card = BuildChosenCard(window, ui, layout);
    Node& actions = BuildActions(window, ui);
    kit::Enter(actions, kit::Entrance::Fade);
    progress.cardsAnimator = window.Add<Animator>();
    AddSpin(*progress.cardsAnimator, ui, carousel, card, actions);
    window.SetActive(false);
}

} // namespace QovGameLogic

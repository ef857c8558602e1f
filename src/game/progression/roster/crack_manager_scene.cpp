/*
 * Builds the node tree of the roster scene and gives its `AppCrackManager` the nodes, texts and
 * camera positions to work with. The component is added to the screen before the rest, because the
 * builders store references in its fields and bind their buttons to its methods. From the bottom
 * up the screen holds the row of actions, the star's plate and the stage, each placed by the
 * constants below. What depends on the star on show starts hidden, for the roster to turn on.
 */
#include "engine/core/screen_shape.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "game/kit/kit.h"
#include "game/progression/roster/app_crack_manager.h"
#include "game/progression/roster/trial_star_button.h"
#include "game/progression/stars/star_podium.h"
#include "game/tricks/screens/card_info.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

// The camera stands 1.5 up and looks at a point 0.72 up, 4.2 away, so it looks down by about ten
// degrees.
constexpr Vec3 CameraPosition{0, 1.5f, -4.2f}, CameraTarget{0, 0.72f, 0};
/// Far enough to the side for the podium to be out of sight.
constexpr Vec3 CameraSweep{2.2f, 0, 0};
// Replaces the component's own default of half a second for `transitionTime`.
constexpr float SweepSeconds = 0.22f;

/// Under the status bar.
constexpr float HeaderTop = 130;
// `StageTop` only limits the room left for the stage, which is anchored from below. `StageHeight`
// is the height it has at full scale.
constexpr float StageTop = 300, StageHeight = 1080;
// The action row ends at 66 + 160 = 226, which leaves a gap of 44 below the plate.
constexpr float PlateBottom = 270, PlateHeight = 270;
/// The stage stands on the plate.
constexpr float StageBottom = PlateBottom + PlateHeight;
// The height follows from the kit's own card proportions, so a change of `CardWidth` alone cannot
// distort the card.
constexpr float CardWidth = 250, CardHeight = CardWidth * kit::CardHeight / kit::CardWidth;
constexpr float ActionHeight = 160;

// The room is what the header and the plate leave of the safe height: 1920 gives 1920 - 300 - 540
// = 1080, exactly `StageHeight`. The layout worked out from it also gives the scale for everything
// drawn around the star.
void BuildStage(Node& screen, AppCrackManager& roster) {
    const float room = ScreenShape::SafeHeight() - StageTop - StageBottom;
    const PodiumView layout = LayOutPodiumView(StageBottom, StageHeight, room);
    const float scale = layout.scale;
    Node& stage = screen.AddChild("Stage", layout.place);
    // The rays, the glow and the margin of the sparkles take the stage's scale, so they keep their
    // proportion to it on a short screen.
    kit::Rays(stage, {.place = Place::Centre(1300 * scale, 1300 * scale)});
    kit::Glow(stage, {.place = Place::Centre(1000 * scale, 1000 * scale), .color = kit::Pink});
    kit::Sparkles(stage, {.place = Place::Fill(120 * scale)});

    auto& view = stage.AddChild("StarView", Place::Fill()).Add<ModelView>();
    view.GetCamera().fieldOfView = 32;
    view.GetCamera().Aim(CameraPosition, CameraTarget);
    AddStarPodium(view.Root());
    roster.playerPosition = view.Root().AddChild("PlayerPosition");
    // Ten degrees short of a half turn, so that a star stands at a slight angle to the camera and
    // not square to it.
    roster.playerPosition->SetLocalEuler({0, 170, 0});
    roster.camera = view.GetCamera().node();
    // The podium stays where it is and the camera moves. The three positions differ only in x:
    // -2.2, 0 and 2.2, with the star in the middle of the view at 0.
    roster.cameraInitialPos = CameraPosition - CameraSweep;
    roster.cameraSelectionPos = CameraPosition;
    roster.cameraExitPos = CameraPosition + CameraSweep;
    roster.transitionTime = SweepSeconds;

    // The stage reaches past the sides of a tall screen: the arrows keep to the screen's.
    Node& arrows = screen.AddChild("StarArrows", Place::BottomBand(StageBottom, StageHeight * scale));
    kit::IconButton(arrows, {.name = "PreviousStarButton",
                             .place = Place::Left(kit::Margin, 124, 132),
                             .icon = "chevron-left",
                             .onClick = Bind(roster, &AppCrackManager::SelectPreviousActor)});
    kit::IconButton(arrows, {.name = "NextStarButton",
                             .place = Place::Right(kit::Margin, 124, 132),
                             .icon = "chevron-right",
                             .onClick = Bind(roster, &AppCrackManager::SelectNextActor)});
}

void BuildPlate(Node& screen, AppCrackManager& roster) {
    Node& plate =
        kit::Panel(screen, {.name = "StarPlate", .place = Place::BottomBand(PlateBottom, PlateHeight, kit::Margin)});
    // The card reaches 32 + 250 = 282 in from the right edge, so texts that stop at 320 keep 38
    // clear of it.
    constexpr float TextRight = CardWidth + 70;
    roster.playerName = kit::Title(plate, {.name = "StarName",
                                           .place = Place::Fill(44, 22, TextRight, 144),
                                           .align = TextAlign::Left,
                                           .personsName = true});
    roster.signature =
        kit::Picture(plate, {.name = "Signature", .place = Place::BottomLeft(36, 18, 370, 126), .tint = kit::Volt});
    roster.m_crackLevel = kit::Tag(
        plate, {.name = "StarLevel", .place = Place::BottomRight(TextRight, 48, 230, 64), .color = kit::Paper});

    // What an owned star's card covers.
    const Placement cardPlace = Place::BottomRight(32, 32, CardWidth, CardHeight);
    // The card spans 32 to 282 from the right and this well 44 to 270, so a visible card hides it
    // with 12 to spare on both sides. That is why nothing has to switch the well off.
    Node& well =
        kit::ListRow(plate, {.name = "NoCard", .place = Place::BottomRight(44, 40, CardWidth - 24, 190)}).node();
    kit::Icon(well, {.place = Place::Centre(110, 110), .icon = "lock", .color = kit::Mute});
    roster.cardInfo = CardInfo::Create(plate, cardPlace);
    // The card is bound as not tappable, which hides its copies, so it needs a button of its own.
    kit::Tappable(roster.cardInfo->node().AddChild("StarCard", Place::Fill()),
                  Bind(roster.cardInfo, &CardInfo::OnClick));
    // Hidden until there is a star to describe, so the plate opens with the lock and not with a
    // card that has no data.
    roster.cardInfo->node().SetActive(false);
    roster.m_crackLevel->node().SetActive(false);
}

// Makes the pictures of both currencies and gives the roster a reference to each, because a price
// names a single currency and only its picture belongs beside the amount.
void BuildBuyButton(Node& actions, AppCrackManager& roster) {
    auto& buy = kit::Button(actions, {.name = "BuyStarButton",
                                      .place = Place::Size(470, ActionHeight),
                                      .sound = "",
                                      .onClick = Bind(roster, &AppCrackManager::BuyActor)});
    Node& price = kit::Row(*buy.face, {.name = "Price", .spacing = 14});
    roster.hardCurrencyImage = kit::Picture(price, {.name = "Gems", .sprite = kit::GemSprite()}).node();
    roster.softCurrencyImage = kit::Picture(price, {.name = "Coins", .sprite = kit::CoinSprite()}).node();
    roster.priceActor = kit::Heading(price, {.name = "Amount", .size = 70, .color = kit::Ink});
    roster.buyPlayer = buy.node();
}

/// One face of the trial button: a word over a countdown.
Node& BuildTimedFace(Node& face, std::string name, std::string key, Ref<Text>& countdown) {
    Node& root = face.AddChild(std::move(name), Place::Fill());
    kit::Heading(root, {.place = Place::TopBand(16, 60, kit::Margin), .key = std::move(key), .color = kit::Ink});
    countdown = kit::Number(root, {.name = "Countdown", .place = Place::TopBand(74, 62), .color = kit::Ink});
    return root;
}

// Makes one button with three faces, of which `TrialStarButton` shows one at a time. No click
// handler is given here, since the component sets the one that suits the star's status. It uses
// all of these references as soon as it shows a status, so each must be set before its
// `UpdateButton` is called.
void BuildTrialButton(Node& actions, AppCrackManager& roster) {
    auto& button = kit::Button(
        actions, {.name = "TrialButton", .place = Place::Size(470, ActionHeight), .tone = kit::Tone::Video});
    auto& trial = button.node().Add<TrialStarButton>();
    trial.m_button = button;
    trial.roster = roster;
    // It does not start by itself: the component starts the punch when a video is on offer and
    // cancels it at each change of status.
    trial.m_punch = button.node().Add<PunchBehaviour>(
        PunchData{.AnimationOnStart = false, .OverShoot = 1.05f, .TimeBetweenaAnimation = 1.6f});

    Node& offer = kit::Row(*button.face, {.name = "WatchAds", .spacing = 14});
    kit::Icon(offer, {.icon = "video", .color = kit::Ink});
    kit::Heading(offer, {.key = "StarTry", .size = 64, .color = kit::Ink});
    trial.m_watchAdsButton = offer;
    trial.playButton = BuildTimedFace(*button.face, "CanPlay", "StarTrialPlay", trial.m_countdownPlay);

    Node& locked = button.face->AddChild("Blocked", Place::Fill());
    kit::Caption(locked, {.place = Place::TopBand(22, 44, kit::Margin), .key = "StarTrialAgainIn", .size = 32});
    trial.m_countdownBlocked = kit::Countdown(locked, Place::TopBand(70, 64));
    trial.LockedPanel = locked;
    roster.m_trialButton = trial;
}

// Puts all the actions in one row, where the hidden ones wait for their turn. Trial and buy are
// narrower than the others, as they can share the row: 470 + 40 + 470 = 980.
void BuildActions(Node& screen, AppCrackManager& roster) {
    Node& actions = kit::Row(screen, {.name = "Actions", .place = Place::BottomBand(66, ActionHeight), .spacing = 40});
    const Placement wide = Place::Size(640, ActionHeight);
    roster.playBTN = kit::Button(actions, {.name = "PlayStarButton",
                                           .place = wide,
                                           .key = "MenuPlay",
                                           .icon = "play",
                                           .onClick = Bind(roster, &AppCrackManager::PlayReceivingChallengeMode)})
                         .node();
    kit::Pulse(*roster.playBTN);
    roster.selectPlayer = kit::Button(actions, {.name = "SelectStarButton",
                                                .place = wide,
                                                .key = "StarSelect",
                                                .onClick = Bind(roster, &AppCrackManager::SelectActor)})
                              .node();
    roster.selected = kit::Pill(actions, Place::Size(560, 130), "SelectedMark").node();
    Node& mark = kit::Row(*roster.selected);
    kit::Icon(mark, {.icon = "check", .color = kit::Volt});
    kit::Heading(mark, {.key = "StarSelected", .size = 60, .color = kit::Volt});

    BuildTrialButton(actions, roster);
    BuildBuyButton(actions, roster);
    // This has to stay last: an action added to the row after the loop would be visible before any
    // star is on show.
    for (Node* action : actions.Children()) action->SetActive(false);
}

void BuildCrackManager(Scene& scene) {
    Node& screen = kit::Screen(scene);
    auto& roster = screen.Add<AppCrackManager>();
    roster.starGroups = StarGroup::LoadAll();
    BuildStage(screen, roster);

    Node& top = screen.AddChild("Top", Place::TopBand(HeaderTop, kit::HeaderHeight));
    const auto header =
        kit::Header(top, {.key = "MenuStars", .onBack = Bind(roster, &AppCrackManager::CloseCrackManager)});
    // The back key works through the header's button, so both ways out end in `CloseCrackManager`.
    AddBackKey(*header.back);
    // The roster's `CancelButton` is this same back button: `ShowMessage` and `CloseMessage` show
    // and hide the way out of the screen.
    roster.CancelButton = header.back->node();
    // Which of the stars this is: the rating star would read as stars earned, so the figures wear a crowd.
    roster.quantityActors =
        kit::Amount(header.trailing,
                    {.name = "Counter", .place = Place::Size(260, 76), .icon = "account-multiple", .plated = true})
            .amount;
    BuildPlate(screen, roster);
    BuildActions(screen, roster);
}

// Constructing this object at start-up ties the builder to the scene's name, so no code here calls
// `BuildCrackManager` directly.
const SceneRegistration registration{AppCrackManager::SceneName, BuildCrackManager};

} // namespace
} // namespace QovGameLogic

#include "game/app/widgets/android_back_button.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/characters/locations/scenery.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// Read off a 9:16 screen. The card grows with a taller screen, and what lies under it keeps to the bottom: the button
// stands the look's margin above the screen's foot, where a band of nearly a tenth of the screen stood bare under it.
// The card keeps its height, under half of the screen, so that its picture reads as the place's and not as a backdrop.
constexpr float CardTop = 230, CardWidth = 940, CardHeight = 1120, Frame = 16;
constexpr float CardBottom = CardTop + CardHeight;
constexpr float ActionHeight = 170, ActionTop = ScreenHeight - kit::Margin - ActionHeight;
// How far the card's counter hangs below it.
constexpr float CounterBelow = 38;
constexpr float NameHeight = 110, NotesLineHeight = 60, NotesGap = 8;

/// From the bottom of a 9:16 screen, what `top` is from its top.
constexpr float FromBottom(float top, float height) {
    return ScreenHeight - top - height;
}

/// The place as a match there would show it now, by day or by night.
SpritePtr PictureNow(const SceneLocationItem& location) {
    const TimeOfDay time = Scenery::TimeAt(WallClock::LocalNow());
    return time == TimeOfDay::Day ? location.locationStoreImage : Scenery::Picture(location.itemId, time);
}

void BuildLevelNotice(Node& card, SceneShopController& shop) {
    Node& notice = card.AddChild("LevelNotice", Place::Centre(640, 460));
    kit::Icon(notice, {.place = Place::Top(0, 200, 200), .icon = "lock", .color = kit::Mute, .outlined = true});
    kit::Heading(notice, {.place = Place::TopBand(220, 60), .key = "LocationUnlocksAtLevel", .outlined = true});
    shop.levelText = kit::Number(
        notice,
        {.name = "LevelText", .place = Place::TopBand(290, 170), .size = 170, .color = kit::Sun, .outlined = true});
    shop.levelAlert = notice;
}

void BuildCard(Node& panel, SceneShopController& shop) {
    constexpr float Side = (ScreenWidth - CardWidth) / 2;
    Node& card = kit::Panel(
        panel, {.name = "LocationCard", .place = Place::Fill(Side, CardTop, Side, ScreenHeight - CardBottom)});
    const auto addPicture = [&card](const char* name) -> Image& {
        return kit::Picture(
            card, {.name = name, .place = Place::Fill(Frame), .fit = ImageFit::Cover, .radius = kit::RowRadius});
    };
    // A locked location's picture turns into a dark veil, through which this copy still gives a glimpse.
    Image& glimpse = addPicture("Glimpse");
    glimpse.color = kit::Mute;
    shop.locationImage = addPicture("LocationImage");
    BuildLevelNotice(card, shop);
    shop.counterText =
        kit::Tag(card, {.name = "Counter", .place = Place::Bottom(-30, 170, 68), .text = "1/1", .color = kit::Paper});
    shop.onShown.Add(&card, [&card, &glimpse, &shop](const SceneLocationItem& location) {
        const SpritePtr picture = PictureNow(location);
        shop.locationImage->sprite = picture;
        glimpse.sprite = location.isUnlocked ? nullptr : picture;
        card.SetLocalScale(0.96f);
        Tween::Scale(card, Vec3{1}, 0.24f).With(Ease::OutBack);
    });

    // Level with the card's middle, wherever it lies.
    Placement previous = Place::Left(20, 116, 124), next = Place::Right(20, 116, 124);
    previous.position.y = next.position.y = (ScreenHeight - CardBottom - CardTop) / 2;
    kit::IconButton(panel, {.name = "PreviousButton",
                            .place = previous,
                            .icon = "chevron-left",
                            .sound = "",
                            .onClick = Bind(&shop, &SceneShopController::PreviousScene)});
    kit::IconButton(panel, {.name = "NextButton",
                            .place = next,
                            .icon = "chevron-right",
                            .sound = "",
                            .onClick = Bind(&shop, &SceneShopController::NextScene)});
}

/// The place's name, and what is played there and whether by night, as a match there would be now: they stand
/// together in the middle of the room between the card's counter and the button, so that a place with no notes leaves
/// no band under its name. The notes, two lines at most, are in the look's label that names a thing, for they are what
/// the place is for.
void BuildWords(Node& panel, SceneShopController& shop) {
    constexpr float Top = CardBottom + CounterBelow, Height = ActionTop - Top;
    Node& words = kit::Column(panel, {.name = "Words",
                                      .place = Place::BottomBand(FromBottom(Top, Height), Height, kit::Margin),
                                      .spacing = NotesGap,
                                      .along = Justify::Centre,
                                      .across = Justify::Stretch});
    shop.nameText = kit::Title(words, {.name = "LocationName", .place = Place::Size(0, NameHeight)});
    Text& notes = kit::Label(
        words, {.name = "LocationNotes", .place = Place::Size(0, NotesLineHeight), .color = kit::Mute, .wrap = true});
    shop.onShown.Add(&panel, [&notes](const SceneLocationItem& location) {
        std::vector<std::string> lines;
        if (location.tournaments) lines.push_back(Localized("LocationCups"));
        if (location.starChallenges) lines.push_back(Localized("LocationStars"));
        if (Scenery::TimeAt(WallClock::LocalNow()) == TimeOfDay::Night) lines.push_back(Localized("LocationHint"));
        notes.SetText(Join(lines, "\n"));
        // No notes take no room, and leave the name in the middle.
        notes.node().SetPlacement(Place::Size(0, static_cast<float>(lines.size()) * NotesLineHeight));
    });
}

void BuildActions(Node& panel, SceneShopController& shop) {
    const Placement place = Place::Bottom(FromBottom(ActionTop, ActionHeight), 620, ActionHeight);
    shop.equipButton = kit::Button(panel, {.name = "EquipButton",
                                           .place = place,
                                           .key = "LocationEquip",
                                           .sound = "",
                                           .onClick = Bind(&shop, &SceneShopController::EquipeScene)})
                           .node();

    const auto state = [&](const char* name, const char* icon, const char* key, Color color) -> Node& {
        Node& pill = kit::Pill(panel, Place::Bottom(FromBottom(ActionTop + 15, 130), 560, 130), name).node();
        Node& row = kit::Row(pill);
        kit::Icon(row, {.icon = icon, .color = color});
        kit::Heading(row, {.key = key, .size = 60, .color = color});
        return pill;
    };
    shop.equippedText = state("Equipped", "check", "LocationEquipped", kit::Volt);
    shop.lockedText = state("Locked", "lock", "LocationLocked", kit::Mute);

    const auto buy = [&shop](const char* currency) { return Guard(&shop, [&shop, currency] { shop.Buy(currency); }); };
    auto& coins = kit::CoinButton(panel, {.name = "BuyWithCoins",
                                          .place = Place::BottomLeft(110, FromBottom(ActionTop, 140), 410, 140),
                                          .onClick = buy("SC")});
    auto& gems = kit::GemButton(panel, {.name = "BuyWithGems",
                                        .place = Place::BottomRight(110, FromBottom(ActionTop, 140), 410, 140),
                                        .onClick = buy("HC")});
    shop.buySCButton = coins.node();
    shop.buyHCButton = gems.node();
    shop.onShown.Add(&panel, [&coins, &gems](const SceneLocationItem& location) {
        coins.label->SetText(LocalizedDigits(location.softPrice));
        gems.label->SetText(LocalizedDigits(location.hardPrice));
    });
}

void BuildSceneShop(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& shop = screen.Add<SceneShopController>();
    // The header is no part of the panel, so that the way out is there when the store never answers.
    const auto header =
        kit::Header(screen, {.key = "LocationsTitle", .onBack = Bind(&shop, &SceneShopController::CloseSceneShop)});
    header.back->sound.clear();
    PressWithBackKey(*header.back);

    Node& panel = screen.AddChild("Locations", Place::Fill());
    shop.uiGO = panel;
    BuildCard(panel, shop);
    BuildWords(panel, shop);
    BuildActions(panel, shop);
    shop.processingFeedback =
        kit::Spinner(screen, {.place = Place::Bottom(FromBottom(ActionTop + 20, 120), 120, 120)}).node();
}

const SceneRegistration registration{SceneShopController::SceneName, BuildSceneShop};

} // namespace
} // namespace QovGameLogic

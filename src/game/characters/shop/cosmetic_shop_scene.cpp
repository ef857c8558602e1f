/*
 * Builds the locker scene in code and hands the CosmeticShop the nodes it will fill and switch.
 * BuildCosmeticShop creates the shop first, then the shades, the screens and their contents, the
 * shared item panel, the tabs and the menu. Control flows in two directions: buttons call the
 * shop's methods, and the shop's events (onKindChanged, onLookChanged, onScreenShown, onBought)
 * restyle the buttons and tabs or drop confetti. The builders only lay things out; the item's
 * texts and prices are filled in later by UpdateItemInfo.
 */
#include "engine/render/mesh_renderer.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/shop/cosmetic_shop.h"
#include "game/characters/shop/look_controls.h"
#include "game/characters/shop/new_skin_count_behaviour.h"
#include "game/characters/shop/shop_camera.h"
#include "game/kit/kit.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;

constexpr float TabsTop = 176, TabsHeight = 96, ArrowWidth = 72;
// PanelTop is measured from the bottom of the screen: 214 + 440 = 654. The gender buttons, the
// lower shade and the confetti are placed from it, so they follow when the panel is resized.
constexpr float PanelBottom = 214, PanelHeight = 440, PanelTop = PanelBottom + PanelHeight, Inset = 30;
// KindsTop and KindsPitch count from the top of the screen to the middle of a button, and
// KindsInset from the side edge to its middle.
constexpr float KindsTop = 380, KindsPitch = 196, KindsInset = 106;
constexpr float TypesBarButtonNormalSize = 128, TypesBarButtonExpandedSize = 156;
constexpr float ActionHeight = 112;
constexpr float ConfettiSeconds = 2.5f;

// Each name does several jobs: it is the node that BuildCosmeticShop finds again, the stem of the
// tab and dot names, and part of a localization key, as in "LockerClothing". The position in this
// list is the screen's id, so a reordering must take FirstScreen along.
constexpr const char* Screens[]{"GenderSkin", "Clothing", "Celebration"};
// Clothing, counting from 0. Both the tabs and currentScreenId start from it, which keeps them in
// step before any screen has been switched.
constexpr int FirstScreen = 1;

struct KindButton {
    CosmeticType kind;
    /// What its picture shows.
    const char *itemId, *skinCode;
};

/// Down the left side, and then down the right.
constexpr KindButton Kinds[]{{Hair, "Quiff", "b"},          {Hats, "Cap", "b"},
                             {Glasses, "Shades", "b"},      {Ball, "Ball", "H"},
                             {Shirt, "TShirt_Colors", "t"}, {Pants, "Shorts_Colored", "f"},
                             {Socks, "HoopSocks", "b"},     {Shoes, "Sneakers", "r"}};
// The first four entries of Kinds go left and the rest go right, so adding a kind shifts those
// after it, and a fifth row would need a larger number here.
constexpr int KindsPerSide = 4;

void ShowKindChosen(Shape& plate, bool chosen) {
    // This replaces the whole style, so the shadow has to be set again after it.
    plate.style = kit::Inked(kit::ColorsOf(chosen ? kit::Tone::Primary : kit::Tone::Secondary).Face(), 30);
    plate.style.shadow = kit::DropShadow;
    plate.node().SetSize(Vec2{chosen ? TypesBarButtonExpandedSize : TypesBarButtonNormalSize});
}

void BuildKindButton(Node& screen, CosmeticShop& shop, int position) {
    const auto [kind, itemId, skinCode] = Kinds[position];
    // Place::Centre counts from the middle of the screen, so distances from the edges are
    // converted here. Position 5, Pants, goes to the right side in row 5 % 4 = 1, its middle 380 +
    // 196 = 576 below the top.
    const float x = (ScreenWidth / 2 - KindsInset) * (position < KindsPerSide ? -1 : 1);
    const float y = KindsTop + KindsPitch * static_cast<float>(position % KindsPerSide) - ScreenHeight / 2;
    Node& button = screen.AddChild(Format("{}Button", kind), Place::Centre(x, y, 0, 0));
    Shape& plate = button.Add<Shape>();
    // Every button starts unchosen; the first onKindChanged enlarges the right one.
    ShowKindChosen(plate, false);
    kit::Picture(button, {.place = Place::Fill(6), .sprite = ItemPicture(itemId, skinCode)});
    kit::Heading(button,
                 {.place = Place::Bottom(-32, 176, 46), .key = Format("Locker{}", kind), .size = 34, .outlined = true});
    button.Add<NewSkinCountBehaviour>(kit::Badge(button, {.shown = false}), kind);
    // "kind = kind" gives the closure its own plain copy of the structured binding, which ends
    // with this function.
    kit::Tappable(button, Guard(&shop, [&shop, kind = kind] { shop.SetCurrentCosmeticType(kind); }), "");
    // Each plate hears of every change and compares the shown kind with its own, so the button
    // chosen before shrinks without anyone keeping track of it.
    shop.onKindChanged.Add(&plate, [&plate, kind = kind](CosmeticType shown) { ShowKindChosen(plate, shown == kind); });
}

kit::StyledButton& BuildGenderButton(Node& screen, CosmeticShop& shop, bool male) {
    // Reads the shared profile when it is called, so the same test serves the tap and the later
    // recolouring.
    const auto isChosen = [male] { return CosmeticShop::cosmeticProfile.IsMale() == male; };
    auto& button = kit::IconButton(
        screen, {.name = male ? "MaleButton" : "FemaleButton",
                 .place = (male ? Place::BottomLeft : Place::BottomRight)(KindsInset - 48, PanelTop + 36, 96, 102),
                 .icon = male ? "gender-male" : "gender-female",
                 .onClick = Guard(&shop, [&shop, isChosen] {
                     // ChangeGender switches to the other gender whichever one is worn, so without
                     // this test a tap on the chosen button would switch away from it.
                     if (!isChosen()) shop.ChangeGender();
                 })});
    // FittingRoom raises onLookChanged after the profile has changed, so both buttons take their
    // tone from the new gender.
    shop.onLookChanged.Add(&button,
                           [&button, isChosen] { button.tone = isChosen() ? kit::Tone::Alert : kit::Tone::Secondary; });
    return button;
}

void BuildClothing(Node& screen, CosmeticShop& shop) {
    for (int position = 0; position < std::ssize(Kinds); ++position) BuildKindButton(screen, shop, position);
    shop.maleButton = BuildGenderButton(screen, shop, true);
    shop.femaleButton = BuildGenderButton(screen, shop, false);
    kit::Stagger(screen);
}

void BuildGenderSkin(Node& screen, CosmeticShop& shop) {
    // Takes the same band as the item panel, but belongs to its own screen and so comes and goes
    // with it.
    Node& panel = kit::Panel(screen, {.place = Place::BottomBand(PanelBottom, PanelHeight, kit::Margin)});
    kit::Enter(panel, kit::Entrance::Rise);
    kit::Heading(panel, {.place = Place::TopBand(22, 64, Inset), .key = "LockerLookTitle", .size = 54});
    kit::Caption(panel, {.place = Place::TopBand(86, 40, Inset), .key = "LockerLookHint"});
    LookControls::Create(panel, Place::BottomBand(Inset, LookControls::Height, Inset), shop);
}

void BuildItemHeading(Node& panel, CosmeticShop& shop) {
    kit::IconButton(panel, {.name = "PreviousItem",
                            .place = Place::TopLeft(Inset, 24, 124, 110),
                            .icon = "chevron-left",
                            .sound = "",
                            .onClick = Bind(shop, &CosmeticShop::PreviousCosmetic)});
    kit::IconButton(panel, {.name = "NextItem",
                            .place = Place::TopRight(Inset, 24, 124, 110),
                            .icon = "chevron-right",
                            .sound = "",
                            .onClick = Bind(shop, &CosmeticShop::NextCosmetic)});
    // The heading keeps 176 clear on each side: the arrows end at 30 + 124 = 154, which leaves a
    // gap of 22 for long names.
    shop.itemName = kit::Heading(panel, {.name = "ItemName", .place = Place::TopBand(32, 66, 176), .size = 54});
    shop.skinName = kit::Caption(panel, {.name = "SkinName", .place = Place::TopBand(96, 40, 176), .size = 30});
    // At -26 with a height of 50, the tag sits across the panel's top edge.
    shop.counterText = kit::Tag(panel, {.name = "Counter", .place = Place::Top(-26, 0, 50), .color = kit::Paper});
}

// Everything the player can do or be told about the item stands in one row. ShowActions switches
// the four buttons and the "equipped" pill, and ShowProcessing hides those and shows the spinner
// in their stead.
void BuildActions(Node& panel, CosmeticShop& shop) {
    Node& row = kit::Row(panel, {.name = "Actions", .place = Place::BottomBand(22, ActionHeight, Inset)});
    const Placement size = Place::Size(420, ActionHeight);
    // The closure keeps the bare pointer, so pass only strings that live as long as the program,
    // like the constants below. Buy turns it into a std::string at each tap.
    const auto buy = [&shop](const char* currency) { return Guard(&shop, [&shop, currency] { shop.Buy(currency); }); };
    shop.buySCButton =
        kit::CoinButton(row, {.name = "BuyWithCoins", .place = size, .onClick = buy(protocol::Currency::Coins)});
    shop.buyHCButton =
        kit::GemButton(row, {.name = "BuyWithGems", .place = size, .onClick = buy(protocol::Currency::Gems)});
    shop.buyAdsButton = kit::VideoButton(
        row, {.name = "BuyWithVideo", .place = size, .key = "LockerFree", .onClick = buy(CosmeticShop::Video)});
    shop.equipButton = kit::Button(row, {.name = "EquipButton",
                                         .place = size,
                                         .key = "LockerEquip",
                                         .icon = "hanger",
                                         .sound = "",
                                         .onClick = Bind(shop, &CosmeticShop::EquipItem)});

    // The node is kept, not a text, because ShowActions only switches the whole pill on and off.
    shop.equippedText = kit::Pill(row, Place::Size(420, 96), "Equipped").node();
    Node& words = kit::Row(*shop.equippedText, {.spacing = 16});
    kit::Icon(words, {.place = Place::Size(56, 56), .icon = "check", .color = kit::Aqua});
    kit::Heading(words, {.key = "LockerEquipped", .color = kit::Aqua});
    kit::Enter(*shop.equippedText);
    shop.processingFeedback = kit::Spinner(row, {.place = Place::Size(96, 96)}).node();
}

void BuildItemPanel(Node& screen, CosmeticShop& shop) {
    // Added to the root and not to one of the screens, so it does not depend on which of them is
    // shown. The Celebration screen is given no content of its own.
    Node& panel =
        kit::Panel(screen, {.name = "ItemPanel", .place = Place::BottomBand(PanelBottom, PanelHeight, kit::Margin)});
    kit::Enter(panel, kit::Entrance::Rise);
    shop.itemInfoUI = panel;
    BuildItemHeading(panel, shop);
    // Used for both the skins and the note, which may overlap because UpdateSkinList hides the row
    // whenever the note has words.
    const Placement middle = Place::TopBand(140, SkinOption::Side + 36, 12);
    const kit::ScrollParts skins = kit::ScrollList(
        panel,
        {.name = "Skins", .place = middle, .axis = Axis::Horizontal, .spacing = 10, .padding = {16, 18, 16, 18}});
    // The view is what gets hidden, measured and scrolled; the content is what holds the tiles and
    // is emptied for another item.
    shop.skinRow = skins.view;
    shop.skinButtonContainer = skins.content;
    shop.note = kit::Body(panel, {.name = "Note", .place = middle, .color = kit::Mute});
    BuildActions(panel, shop);
}

void BuildScreenSwitch(Node& screen, CosmeticShop& shop) {
    auto& back = kit::IconButton(screen, {.name = "BackButton",
                                          .place = Place::TopLeft(kit::Margin, TabsTop - 4, 100, 106),
                                          .icon = "arrow-left",
                                          .sound = "ui_return",
                                          .onClick = Bind(shop, &CosmeticShop::CloseCosmeticShop)});
    AddBackKey(back);

    Node& bar = screen.AddChild("Screens", Place::TopRight(16, TabsTop, 914, TabsHeight));
    // The arrows take 72 at each end of the bar, which leaves the tabs 914 - 144 = 770.
    kit::TabsDesc desc{.place = Place::Fill(ArrowWidth, 0, ArrowWidth, 0), .selected = FirstScreen};
    for (const char* name : Screens)
        desc.tabs.push_back({.name = Format("{}Tab", name), .key = Format("Locker{}", name)});
    desc.onSelected = Bind(shop, &CosmeticShop::ChangeScreen);
    kit::TabBar& tabs = kit::Tabs(bar, desc);
    // Selects without notifying: the shop has already changed the screen, and a notification would
    // call ChangeScreen again.
    shop.onScreenShown.Add(&tabs, [&tabs](int shown) { tabs.Select(shown, Notify::No); });

    const auto addArrow = [&bar](const char* name, const Placement& place, const char* icon, Action onClick) {
        Node& arrow = bar.AddChild(name, place);
        kit::Icon(arrow, {.icon = icon, .outlined = true});
        kit::Tappable(arrow, std::move(onClick));
    };
    addArrow("PreviousScreen", Place::Left(0, ArrowWidth, TabsHeight), "chevron-left",
             Bind(shop, &CosmeticShop::PreviousScreen));
    addArrow("NextScreen", Place::Right(0, ArrowWidth, TabsHeight), "chevron-right",
             Bind(shop, &CosmeticShop::NextScreen));
    shop.sliderDots = kit::Row(bar, {.name = "Dots", .place = Place::Bottom(-30, 100, 20), .spacing = 14});
    // One dot per screen in the same order, so a dot's position is the screen's id. A radius of 8
    // on a side of 16 makes it round.
    for (const char* name : Screens) {
        shop.sliderDots->AddChild(Format("{}Dot", name), Place::Size(16, 16))
            .Add<Shape>(ShapeStyle{.fill = kit::White, .radius = 8});
    }
}

// It falls from under the status bar and behind the tabs, the buttons and the item's panel, as the other celebrations
// do, whose words and counts its scraps would otherwise cut.
void BuildConfetti(Node& screen, CosmeticShop& shop) {
    shop.onBought.Add(&screen, [&screen, &shop] {
        Node& confetti = kit::Confetti(screen, {.place = Place::Fill(0, TabsTop, 0, PanelTop), .count = 90}).node();
        // Taking the first screen's place among the siblings puts the confetti before all the
        // screens and what was added after them, so it is drawn behind them. The index is read at
        // each purchase, since it may have moved.
        confetti.SetSiblingIndex(shop.screenList.front()->SiblingIndex());
        kit::Enter(confetti, kit::Entrance::Pop);
        // Each purchase adds a new node, so each must also go by itself or they would pile up.
        confetti.DestroyAfter(ConfettiSeconds);
    });
}

void BuildCosmeticShop(Scene& scene) {
    Node& ballSpot = scene.AddRoot("BallSpot");
    // Multiplying by {1, 0, 1} drops the height, which leaves the shadow on the ground right below
    // the ball.
    ballSpot.SetPosition(ShopCamera::BallSpot * Vec3{1, 0, 1});
    AddGroundShadow(ballSpot, {0.34f, 0.34f});

    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None});
    auto& shop = screen.Add<CosmeticShop>();
    LookControls::AddShade(screen, PanelTop + 60);
    const Fill dusk{kit::Night.WithAlpha(0.9f), kit::Night.WithAlpha(0.6f), kit::Night.WithAlpha(0)};
    Node& topShade = screen.AddChild("TopShade", Place::TopBand(0, KindsTop));
    topShade.Add<Shape>(ShapeStyle{.fill = dusk});
    topShade.Add<ScreenEdges>();
    LookControls::AddTurntable(screen, Place::Fill());

    // The screens must exist before the builders below look them up by name. Their order among the
    // siblings matters too: the shades and the turntable come before them and lie beneath, the
    // item panel and the tabs come after and lie on top.
    for (const char* name : Screens) shop.screenList.push_back(screen.AddChild(name, Place::Fill()));
    shop.currentScreenId = FirstScreen;
    BuildGenderSkin(*screen.FindChild("GenderSkin"), shop);
    BuildClothing(*screen.FindChild("Clothing"), shop);
    BuildItemPanel(screen, shop);
    BuildScreenSwitch(screen, shop);
    BuildConfetti(screen, shop);
    BuildMenuNavigation(screen, MenuTab::Locker, Bind(shop, &CosmeticShop::CloseCosmeticShop));
}

// A namespace-scope object, so the builder is tied to the scene's name during static
// initialisation and nothing has to call it.
const SceneRegistration registration{CosmeticShop::SceneName, BuildCosmeticShop};

} // namespace
} // namespace QovGameLogic

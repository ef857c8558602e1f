/*
 * Builds the panel where the player picks a gender, a skin colour and an eye colour, and keeps its
 * marks in step with the character. Control runs in a circle: a swatch or button calls the
 * FittingRoom, the room raises onLookChanged after the change, and ShowLook then reads the room
 * and the profile record to set the marks. The click handlers here set no marks themselves. The
 * skin and eye tabs stay outside that circle and only decide which colour row is visible.
 */
#include "game/characters/shop/look_controls.h"

#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/shop/cosmetic_radio_button.h"
#include "game/characters/shop/fitting_room.h"
#include "game/kit/kit.h"
#include "game/ui/decor/rotate_on_drag.h"

namespace QovGameLogic {
namespace {

// In a panel of the declared Height, 264, the button band at the top and the colour row at the
// bottom leave 264 - 104 - 140 = 20 between them.
constexpr float ButtonHeight = 104, RowHeight = 140, SwatchSide = 124;

// The circles are painted from the largest down, each covering the middle of the one before. Of
// the chosen ring's 60 the outer 8 stay visible around the ink's 52, and of the ink 6 around the
// colour's 46.
SpritePtr Swatch(Color color, bool isIris, bool isChosen) {
    return Sprite::FromDrawing("Swatch", Vec2{SwatchSide}, [=](Painter& painter, Vec2 size) {
        const Vec2 centre = size / 2.0f;
        if (isChosen) painter.Circle(centre, 60, {.fill = kit::Volt});
        painter.Circle(centre, 52, {.fill = kit::Ink});
        painter.Circle(centre, 46, {.fill = color});
        if (isIris) painter.Circle(centre, 19, {.fill = kit::Ink});
        painter.Circle(centre + Vec2{-16, -18}, 10, {.fill = kit::White.WithAlpha(isIris ? 1 : 0.35f)});
    });
}

// Hands over both pictures of the swatch. Which of them applies is decided later, when ShowChoice
// calls Check or Uncheck.
CosmeticRadioButton& AddChoice(Node& row, std::string name, Color color, bool isIris, Action onClick) {
    Node& node = kit::Picture(row, {.name = std::move(name), .place = Place::Size(SwatchSide, SwatchSide)}).node();
    kit::GradeMark(node, kit::Mark::Good, Place::BottomRight(-4, -2, 48, 48)).node().name = "Check";
    kit::Tappable(node, std::move(onClick), "");
    auto& choice = node.Add<CosmeticRadioButton>();
    choice.normal = Swatch(color, isIris, false);
    choice.active = Swatch(color, isIris, true);
    return choice;
}

} // namespace

LookControls& LookControls::Create(Node& parent, const Placement& place, FittingRoom& room) {
    Node& root = parent.AddChild("LookControls", place);
    auto& controls = root.Add<LookControls>();
    // ShowLook uses m_room and the buttons and swatches made below, so the room must not raise its
    // event before Create is done. Create does not call ShowLook either: until the first event the
    // gender button keeps the male icon and text.
    controls.m_room = room;
    room.onLookChanged.Add(&controls, Bind(controls, &LookControls::ShowLook));

    Node& buttons = kit::Row(root, {.place = Place::TopBand(0, ButtonHeight)});
    // The widths 356, 260 and 260 serve as shares further down: this button gets 356 of 876 parts,
    // about 41% of the row.
    controls.m_genderButton = kit::Button(buttons, {.name = "GenderButton",
                                                    .place = Place::Size(356, ButtonHeight),
                                                    .key = "LookMale",
                                                    .tone = kit::Tone::Alert,
                                                    .sprite = kit::IconSprite("gender-male", true),
                                                    .onClick = Bind(room, &FittingRoom::ChangeGender)});
    controls.m_skin.tab = kit::Button(buttons, {.name = "SkinButton",
                                                .place = Place::Size(260, ButtonHeight),
                                                .key = "LookSkin",
                                                .icon = "palette",
                                                .onClick = Bind(controls, &LookControls::OpenSkinColorArea)});
    controls.m_eyes.tab = kit::Button(buttons, {.name = "EyesButton",
                                                .place = Place::Size(260, ButtonHeight),
                                                .key = "LookEyes",
                                                .icon = "eye",
                                                .onClick = Bind(controls, &LookControls::OpenEyeColorArea)});

    Node& holder = kit::ListRow(root, {.name = "SkinEyeHolder", .place = Place::BottomBand(0, RowHeight)}).node();
    BuildArea(controls.m_skin, holder, "SkinColor", CosmeticType::Head, Bind(room, &FittingRoom::SetSkinColor),
              Bind(room, &FittingRoom::ChangeSkinColor));
    BuildArea(controls.m_eyes, holder, "EyeColor", CosmeticType::Eye, Bind(room, &FittingRoom::SetEyeColor),
              Bind(room, &FittingRoom::ChangeEyeColor));
    // The tabs share the row's width as they share it on the drawn shape, however wide the panel is.
    for (kit::StyledButton* tab : {controls.m_genderButton.Get(), controls.m_skin.tab.Get(), controls.m_eyes.tab.Get()})
        kit::Flexible(tab->node(), tab->node().Size().x);
    // Has to come last, since OpenArea touches the row and the tab of both areas.
    controls.OpenSkinColorArea();
    return controls;
}

void LookControls::AddTurntable(Node& parent, const Placement& place) {
    // Turn is static, so the turntable needs no FittingRoom instance and can be added to a screen
    // apart from the controls.
    auto& rotator = parent.AddChild("Turntable", place).Add<RotateOnDrag>();
    rotator.DragVertical = false;
    rotator.OnRotateCallback = FittingRoom::Turn;
}

void LookControls::AddShade(Node& screen, float height) {
    const Fill dusk{kit::Night.WithAlpha(0), kit::Night, kit::Night, kit::Ink};
    Node& shade = screen.AddChild("Shade", Place::BottomBand(0, height));
    shade.Add<Shape>(ShapeStyle{.fill = dusk});
    shade.Add<ScreenEdges>();
}

// Takes the swatches from the texture pack of the kind's first item, so the kind must have at
// least one item.
void LookControls::BuildArea(ColourArea& area, Node& holder, const std::string& name, CosmeticType kind,
                             const std::function<void(int)>& choose, Action next) {
    // Equal spaces between the swatches and the next page's button spread them from one end of the row to the other,
    // however wide the panel is.
    area.row = kit::Row(holder, {.name = name + "Area", .spacing = 0});
    for (const TexturePack& skin : Wardrobe::LoadAll(kind).front()->texturePack) {
        // Read before the push, so it equals the skin's place in the pack: the first swatch is
        // "SkinColor0" and passes 0 to `choose`. This holds only if the area starts empty, so
        // build each area once.
        const int index = static_cast<int>(area.choices.size());
        // The handler copies `choose`, because the reference may end with this call while the taps
        // come later.
        area.choices.push_back(AddChoice(*area.row, name + ToText(index), skin.mainColor, kind == CosmeticType::Eye,
                                         [choose, index] { choose(index); }));
        kit::Spacer(*area.row);
    }
    kit::IconButton(*area.row,
                    {.name = "Next" + name, .icon = "chevron-right", .sound = "", .onClick = std::move(next)});
    kit::Stagger(*area.row);
}

// Both public openers come here with the areas swapped. All four values are set each time, so the
// result does not depend on which area was open before.
void LookControls::OpenArea(const ColourArea& opened, const ColourArea& closed) {
    closed.row->SetActive(false);
    closed.tab->tone = kit::Tone::Secondary;
    opened.row->SetActive(true);
    opened.tab->tone = kit::Tone::Gem;
}

// Visits the whole row, so the former choice loses its mark without having to be remembered. With
// `chosen` at -1 no index matches and the row is left unmarked.
void LookControls::ShowChoice(const ColourArea& area, int chosen) {
    for (int i = 0; i < std::ssize(area.choices); ++i)
        i == chosen ? area.choices[i]->Check() : area.choices[i]->Uncheck();
}

// The icon and the text give the gender that the character has now, not the one that a tap leads
// to.
void LookControls::ShowLook() {
    const bool isMale = FittingRoom::cosmeticProfile.IsMale();
    m_genderButton->icon->sprite = kit::IconSprite(isMale ? "gender-male" : "gender-female", true);
    kit::SetKey(*m_genderButton->label, isMale ? "LookMale" : "LookFemale");
    // The head's id is the right one to compare, since the skin swatches were built from the
    // head's texture pack.
    ShowChoice(m_skin, m_room->currentHeadSkinId);
    ShowChoice(m_eyes, m_room->currentEyeSkinId);
}

} // namespace QovGameLogic

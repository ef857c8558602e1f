/*
 * Builds a card as a tree of nodes, and changes one that is already made. `Card` copies the
 * description into a `CardView`, then adds frame, picture, trim, title, corner tags and copies bar
 * in the order in which they cover one another. Frame and trim are painted from the `CardView` as
 * it stands at that moment, so a changed rarity or nameplate needs no rebuilding there, while the
 * picture, title and tags are nodes that must be moved or hidden by hand. The functions for names
 * rewrite the title's own text, so they belong after it has been set.
 */
#include "game/kit/cards.h"

#include "game/kit/cut_to_fit.h"
#include "game/kit/meters.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/kit/views/readable_words.h"

namespace QovGameLogic::kit {
namespace {

// Areas are x, y, width and height in the card's own points. The window ends at 12 + 222 = 234,
// where the title's area begins.
constexpr Area Frame{0, 0, CardWidth, CardHeight}, Window{12, 12, 206, 222}, Nameplate = CardNameplate;
// A card without a nameplate shows its picture down to the frame, and its pips at the foot of the picture.
constexpr Area TallWindow{12, 12, 206, 276};
// Where the name is written on the nameplate.
constexpr Area TitleArea{20, 234, 190, 50};
// The heights of the pips' centres. A pip reaches 12 up and down, so the lower row ends at 274,
// inside the tall window's foot at 288.
constexpr float PipsY = 223, TallPipsY = 262;
constexpr float FrameRadius = 26, WindowRadius = 17;
constexpr RarityColors LockedColors{Color::Hex(0x4A3E8C), Color::Hex(0x2F2570)};

Placement Over(Area area) {
    return Place::TopLeft(area.x, area.y, area.width, area.height);
}

Area WindowOf(const CardView& card) {
    return card.nameplate ? Window : TallWindow;
}

// Everything here lies under the picture, so inside the window it shows only where the picture is
// missing or see-through. A locked card swaps its rarity's colors for the locked ones and gets
// fainter rays or sheen.
void PaintBehindArt(Painter& painter, const CardView& card) {
    const RarityColors& colors = card.IsLocked() ? LockedColors : ColorsOf(card.rarity);
    ShapeStyle frame = Inked({colors.light, colors.dark}, FrameRadius);
    frame.shadow = card.glows ? Shadow{colors.light, 0, 40} : Shadow{Gloom.WithAlpha(0.53f), 8, 14};
    painter.Box(Frame, frame);
    const Area window = WindowOf(card);
    painter.Box(window, {.fill = {colors.dark, colors.light}, .radius = WindowRadius});

    const Vec2 heart{CardWidth / 2, 130};
    painter.Circle(heart, 74, {.fill = White.WithAlpha(0.17f)});
    // The rays and the slanted bands below run past the window, the first band from x = -10, and
    // would spill over the frame without this.
    painter.Clip(window, WindowRadius);
    if (card.rarity >= Rarity::Epic) {
        const int rays = card.rarity == Rarity::Legendary ? 14 : 9;
        art::TurningRays(painter, heart, 220, White.WithAlpha(card.IsLocked() ? 0.08f : 0.19f), rays);
        return;
    }
    const ShapeStyle sheen{.fill = White.WithAlpha(card.IsLocked() ? 0.06f : 0.14f)};
    painter.Polygon({{120, 0}, {200, 0}, {70, 240}, {-10, 240}}, sheen);
    painter.Polygon({{215, 0}, {235, 0}, {105, 240}, {85, 240}}, sheen);
}

void PaintOverArt(Painter& painter, const CardView& card) {
    const Area window = WindowOf(card);
    painter.Box(window, Inked({}, WindowRadius, 0, 4));
    if (card.nameplate) painter.Box(Nameplate, {.fill = Ink, .radius = 16});
    // Leaving here keeps a locked card's sparks and pips from being painted, so its rarity is not
    // given away by their number.
    if (card.IsLocked()) return painter.Icon("lock", window.Centre(), 84, Mute, 6, Ink);
    if (card.rarity == Rarity::Legendary) {
        art::Spark(painter, {194, 180}, 15);
        art::Spark(painter, {36, 196}, 10);
    }
    // Counts on `Rarity` being numbered from 0 upwards without gaps: the lowest has one pip.
    const int pips = static_cast<int>(card.rarity) + 1;
    const float y = card.nameplate ? PipsY : TallPipsY;
    for (int pip = 0; pip < pips; ++pip) {
        // Centres the row whatever its length, with 26 from pip to pip. Three pips stand at -26, 0
        // and 26 from the middle, two at -13 and 13.
        const float x = CardWidth / 2 + 13.0f * static_cast<float>(2 * pip + 1 - pips);
        painter.Polygon({{x, y - 12}, {x + 11, y}, {x, y + 12}, {x - 11, y}},
                        Inked(ColorsOf(card.rarity).light, 0, 0, 4));
    }
}

// The layer holds a `Ref` to the card and tests it at each paint, since the drawing must not reach
// a card that is gone. The frame is grown by 50 on every side for the visibility test, so that a
// card just off the screen still paints the glow or shadow that reaches into view.
void AddLayer(CardView& card, std::string name, void (*paint)(Painter&, const CardView&)) {
    Sketch(*card.face, std::move(name), Place::Fill(), [self = Ref{&card}, paint](Painter& painter, Vec2) {
        if (self && painter.Sees(Frame.Inset(-50))) paint(painter, *self);
    });
}

// The tag starts empty and inactive, so a corner whose figure is never set stays bare.
PlatedText& Corner(Node& corners, std::string name, Area area, Color plate, Color figures) {
    PlatedText& text =
        corners.AddChild(std::move(name), Over(area)).Add<PlatedText>("", Type(Font::Number, 37, figures));
    text.plate = TagStyle(plate);
    text.padding.x = 8;
    text.node().SetActive(false);
    return text;
}

void AddCopies(CardView& card) {
    card.copies = Bar(*card.face, {.name = "Copies", .place = Over({6, 314, 218, 42}), .tone = Tone::Gem});
    card.copies->node().SetActive(false);
    // Added after the bar, whose left end it covers: the arrow spans x from -11 to 43, and the bar
    // begins at 6.
    card.upgradeArrow = Sketch(*card.face, "UpgradeArrow", Over({-11, 307, 54, 54}), [](Painter& painter, Vec2 size) {
                            painter.Circle(size / 2.0f, size.x / 2, Inked(Volt, 0, 0, 5));
                            painter.Icon("arrow-up-bold", size / 2.0f, 42, Ink);
                        }).node();
    card.upgradeArrow->SetActive(false);
}

void PaintCardBack(Painter& painter, Vec2) {
    painter.Box(Frame.Inset(Border / 2), Inked(ColorsOf(Tone::Secondary).Face(), FrameRadius));
    painter.Box(Frame.Inset(15), Inked({PanelColor, Night}, WindowRadius, 0, 4));
    // Two points inside the panel just painted, so that the rays, 220 long, stay within its edge.
    painter.Clip(Frame.Inset(17), WindowRadius);
    painter.Rays(Frame.Centre(), 220, 12, 8, Violet.WithAlpha(0.35f));
    painter.Ring(Frame.Centre(), 66, 8, Volt);
    art::Ball(painter, Frame.Centre(), 52);
}

} // namespace

// `CutToFit` only measures at the smallest readable size and leaves the style's own size alone.
// What it cuts off is gone from the title, so a longer name needs its text set again before
// another call.
void NameOnOneLine(CardView& card) {
    Text& title = *card.title;
    title.style.wrap = false;
    title.SetText(CutToFit(Replace(title.GetText(), "\n", " "), title.style, TitleArea.width, SmallestReadable));
}

// An unchanged result from `CutToFit` means that the whole name fits on one line. Otherwise the
// title is left untouched, with its wrapping and its own line breaks.
void NameWhole(CardView& card) {
    const std::string name = Replace(card.title->GetText(), "\n", " ");
    if (CutToFit(name, card.title->style, TitleArea.width, SmallestReadable) == name) NameOnOneLine(card);
}

CardView& Card(Node& parent, const CardDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(CardWidth, CardHeight)));
    CardView& card = node.Add<CardView>();
    card.rarity = desc.rarity;
    card.glows = desc.glows;
    // Must be set before the picture is added, because `WindowOf` reads it to choose the picture's
    // place.
    card.nameplate = desc.nameplate;
    card.face = node.AddChild("Face", Place::Top(0, CardWidth, CardHeight).Pivot(0.5f, 1));
    AddLayer(card, "Frame", PaintBehindArt);
    card.art = Picture(*card.face, {.name = "CardImage",
                                    .place = Over(WindowOf(card)),
                                    .sprite = desc.art,
                                    .fit = ImageFit::Cover,
                                    .radius = WindowRadius});
    AddLayer(card, "Trim", PaintOverArt);
    card.title =
        Caption(*card.face, {.name = "Title", .place = Over(TitleArea), .text = desc.title, .size = 29, .wrap = true});
    card.title->style.lineHeight = 1;
    card.title->node().SetActive(desc.nameplate);
    card.corners = card.face->AddChild("Corners", Place::Fill());
    card.level = Corner(*card.corners, "Level", {-6, -8, 84, 48}, White, Ink);
    card.points = Corner(*card.corners, "Points", {148, -8, 88, 48}, Ink, Sun);
    card.points->plate.border = 4;
    AddCopies(card);

    if (desc.level > 0) card.SetLevel(desc.level);
    if (desc.points > 0) card.SetPoints(desc.points);
    card.SetLocked(desc.locked);
    card.Arrange();
    return card;
}

// The corners fill the face, so the nameplate's area serves the tag as it is. The tag is moved and
// resized but not switched on: it needs a level to have been set.
void ShowLevelOnNameplate(CardView& card, float letters) {
    card.title->node().SetActive(false);
    card.level->node().SetPlacement(Over(Nameplate.Inset(8, 4)));
    card.level->style.size = letters;
}

// Frame and trim read the flag when they paint, but the picture has a placement of its own to be
// moved. Showing the nameplate leaves the title's node as it was.
void ShowNameplate(CardView& card, bool shown) {
    card.nameplate = shown;
    card.art->node().SetPlacement(Over(WindowOf(card)));
    if (!shown) card.title->node().SetActive(false);
}

SpritePtr CardBackSprite() {
    return Sprite::FromDrawing("CardBack", Frame.Size(), PaintCardBack);
}

} // namespace QovGameLogic::kit

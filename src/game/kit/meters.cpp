/*
 * Builds the bars, amounts, wallets and player's plate that show figures. Each function adds a
 * root node first and then reads its size, since pictures, letters and margins are worked out from
 * the height, so one given place scales the whole. The results are mostly references to the parts,
 * through which a caller updates them later. `ShowPlateName` goes with `PlayerPlate` and can be
 * called again for each new name.
 */
#include "game/kit/meters.h"

#include "game/kit/balanced_lines.h"
#include "game/kit/buttons.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/kit/views/inline_layout.h"

namespace QovGameLogic::kit {
namespace {

// Shared by the three forms of bar, which differ in their natural place and in `form`; the given
// place wins over the natural one.
BarView& AddBar(Node& parent, const BarDesc& desc, const Placement& natural, BarView::Form form) {
    BarView& bar = parent.AddChild(desc.name, desc.place.value_or(natural)).Add<BarView>();
    bar.form = form;
    bar.fillAmount = desc.value;
    bar.tone = desc.tone;
    bar.stars = desc.stars;
    return bar;
}

void PaintPlus(Painter& painter, Vec2 size) {
    painter.Box(Area::Of(size), {.fill = ColorsOf(Tone::Primary).Face(), .radius = 12, .skew = Lean});
    painter.Icon("plus", size / 2.0f, size.y * 0.84f, Ink);
}

// A plate's name may shrink this far on one line. A longer one stands on two lines, closer than a name's own spacing,
// in a taller box over a thinner bar, where it reads at the look's smallest label or larger.
constexpr float PlateNameSize = 38, SmallestOneLineName = 30, TwoLinesSpacing = 1.0f;

// On a plate 118 high, 16 above and 56 below leave the name 46, and the bar's 64 and 24 leave it
// 30. With two lines these become 58 and 22.
Placement OneLineName() {
    return Place::Fill(139, 16, 20, 56);
}

Placement OneLineBar() {
    return Place::Fill(135, 64, 20, 24);
}

/// Two lines of a name take a box 12 points taller, down to a bar of about three quarters of its height that stands a
/// little lower, nearer the plate's foot.
Placement TwoLinesName() {
    return Place::Fill(139, 17, 20, 43);
}

Placement ThinnerBar() {
    return Place::Fill(135, 78, 20, 18);
}

} // namespace

BarView& Bar(Node& parent, const BarDesc& desc) {
    BarView& bar = AddBar(parent, desc, FullWidth(parent, 46), BarView::Form::Straight);
    // Without a count the bar's `count` is never filled in here, so callers must not count on it.
    if (!desc.counted) return bar;
    bar.count = Number(bar.node(), {.name = "Count", .text = desc.count, .size = bar.node().Size().y * 0.8f});
    bar.count->padding.x = 4;
    return bar;
}

BarView& RingBar(Node& parent, const BarDesc& desc) {
    return AddBar(parent, desc, Place::Size(100, 100), BarView::Form::Ring);
}

VersusParts VersusBar(Node& parent, const BarDesc& desc) {
    Placement natural = FullWidth(parent, 52);
    // Makes room for the faces that hang over both ends. At the natural height of 52 a face is
    // 93.6 wide and hangs over by 46.8 - 4 = 42.8, so 45 a side holds it. A given place is used as
    // it is.
    natural.size.x -= 90;
    BarView& bar = AddBar(parent, desc, natural, BarView::Form::Versus);
    const float side = bar.node().Size().y * 1.8f, overhang = side / 2 - 4;
    return {bar, Avatar(bar.node(), {.name = "Player", .place = Place::Left(-overhang, side, side)}),
            Avatar(bar.node(), {.name = "Rival", .place = Place::Right(-overhang, side, side), .rival = true})};
}

AmountParts Amount(Node& parent, const AmountDesc& desc) {
    Node& root = parent.AddChild(desc.name, desc.place.value_or(Place::Size(220, 72)));
    // A pictogram is drawn smaller than a sprite: at a height of 72, about 48 against 62. A
    // pictogram's name wins when both are given.
    const float height = root.Size().y, side = height * (desc.icon.empty() ? 0.86f : 0.66f);
    if (desc.plated) root.Add<Shape>(PillStyle());
    InlineLayout& line = root.Add<InlineLayout>();
    line.along = desc.along;
    line.spacing = height * 0.14f;
    line.margin = desc.plated ? 14 : 0;
    // Made before the figures, so that it comes first among the children of the line.
    Image& icon = Picture(root, {.name = "Icon",
                                 .place = Place::Size(side, side),
                                 .sprite = desc.icon.empty() ? desc.sprite : IconSprite(desc.icon),
                                 .tint = desc.icon.empty() ? White : Mute});
    return {root, icon, Number(root, {.name = "Value", .text = desc.text, .size = height * 0.7f, .color = desc.color})};
}

Text& Countdown(Node& parent, const Where& place, std::string name) {
    const AmountParts parts =
        Amount(parent, {.name = std::move(name), .place = place.value_or(Place::Size(420, 60)), .icon = "clock"});
    // Replaces the number style set by `Amount`; at the natural height of 60 the letters are 36.
    parts.amount.style = Type(Font::Label, parts.root.Size().y * 0.6f);
    return parts.amount;
}

WalletParts Wallet(Node& parent, const WalletDesc& desc) {
    Node& root = Pill(parent, desc.place.value_or(Place::Size(262, 68)), desc.name).node();
    const float height = root.Size().y, side = height * 1.26f;
    // Either one brings both the "+" and the button, so a wallet with `plus` alone is tappable
    // before it has an action.
    const bool plus = desc.plus || desc.onClick;
    WalletParts parts{
        root, Picture(root, {.name = "Icon", .place = Place::Left(8 - side / 2, side, side), .sprite = desc.sprite}),
        Number(root, {.name = "Value",
                      .place = Place::Fill(side * 0.62f, 2, plus ? height + 2 : 22, 0),
                      .text = desc.text,
                      .size = height * 0.76f,
                      .align = TextAlign::Right})};
    if (plus) {
        Sketch(root, "Plus", Place::Right(8, height - 20, height - 16), PaintPlus);
        parts.button = Tappable(root, desc.onClick);
    }
    return parts;
}

// Goes back to the one-line look before measuring, because an earlier, longer name may have left
// the box, the bar and the line height set for two. Both boxes have the same side margins, so the
// room measured here holds for either.
void ShowPlateName(Text& text, Node& experience, std::string_view name) {
    Node& node = text.node();
    node.SetPlacement(OneLineName());
    experience.SetPlacement(OneLineBar());
    text.style.lineHeight = Type(Font::Label, PlateNameSize).lineHeight;
    const float room = node.Size().x - 2 * text.padding.x;
    const NameLines lines = OnOneOrTwoLines(name, text.style, room, SmallestOneLineName, SmallestLabel);
    if (lines.twoLines) {
        node.SetPlacement(TwoLinesName());
        experience.SetPlacement(ThinnerBar());
        text.style.lineHeight = TwoLinesSpacing;
    }
    text.SetText(lines.text);
}

PlayerPlateParts PlayerPlate(Node& parent, const Where& place, std::string name) {
    Node& root = parent.AddChild(std::move(name), place.value_or(Place::TopLeft(33, 37, 407, 118)));
    // Added first, so the face and the level's badge lie over it. It starts 77 in, behind the
    // face, which is 118 wide.
    Pill(root, Place::Fill(77, 11, 0, 11));
    AvatarView& avatar = Avatar(root, {.place = Place::Left(0, 118, 118)});
    PlatedText& level =
        Badge(root, {.name = "Level", .place = Place::TopLeft(76, 74, 54, 54), .text = "1", .color = Volt});
    level.style = Type(Font::Number, 38);
    return {root, avatar,
            Label(root, {.name = "Name", .place = OneLineName(), .size = PlateNameSize, .align = TextAlign::Left}),
            level, Bar(root, {.name = "Experience", .place = OneLineBar(), .tone = Tone::Alert})};
}

} // namespace QovGameLogic::kit

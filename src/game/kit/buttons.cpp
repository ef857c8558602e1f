#include "game/kit/buttons.h"

#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/kit/views/caption_room.h"
#include "game/kit/views/inline_layout.h"

namespace QovGameLogic::kit {
namespace {

constexpr float LabelShare = 0.44f;
// The look's gap, kept between a label's letters and the price plate beside it.
constexpr float PlateGap = 24;
// How far a label's italic letters may reach past their last advance, in type sizes: an R's leg or a T's bar.
constexpr float LetterReach = 0.1f;

/// A button with a lip, and a face to put things on.
StyledButton& Raised(Node& node, Tone tone, float skew, const Action& onClick, const std::string& sound) {
    StyledButton& button = Tappable(node, onClick, sound);
    button.tone = tone;
    node.Add<Drawing>([self = Ref{&button}, skew](Painter& painter, Vec2 size) {
        if (self) art::Button(painter, Area::Of(size), self->ShownTone(), skew, self->Press());
    });
    button.face = node.AddChild("Face", Place::Fill(0, 0, 0, art::LipOf(node.Size().y)));
    return button;
}

void FillInline(StyledButton& button, const ButtonDesc& desc, float height) {
    const float size = std::min(height * LabelShare, 108.0f), picture = size * (desc.icon.empty() ? 1.3f : 1.15f);
    InlineLayout& line = button.face->Add<InlineLayout>();
    line.spacing = size * (desc.costSprite ? 0.36f : 0.2f);
    line.margin = height * 0.2f;
    button.icon =
        Picture(*button.face, {.name = "Icon", .place = Place::Size(picture, picture), .sprite = desc.sprite});
    button.label = Heading(*button.face, {.name = "Label", .key = desc.key, .text = desc.text, .size = size});
    if (!desc.costSprite) return;

    Node& chip = button.face->AddChild("Cost", Place::Size(height * 0.9f, height * 0.54f));
    chip.Add<Shape>(ShapeStyle{.fill = Ink, .radius = 16, .skew = Lean});
    // The label's letters reach past their box: room for them keeps the look's gap that shows between the word and the
    // plate, and a long word shrinks to make it rather than running up to the price. The plate's lean follows the
    // letters' own.
    button.label->node().Add<LayoutItem>().after = std::max(PlateGap + LetterReach * size - line.spacing, 0.0f);
    InlineLayout& price = chip.Add<InlineLayout>();
    price.spacing = 0;
    price.margin = 8;
    Picture(chip, {.place = Place::Size(height * 0.42f, height * 0.42f), .sprite = desc.costSprite});
    button.cost = Number(chip, {.name = "Amount", .text = desc.cost, .size = height * 0.4f});
}

void FillStacked(StyledButton& button, const ButtonDesc& desc, float height) {
    const Placement above = Place::Top(height * 0.09f, height * 0.44f, height * 0.44f);
    const Placement below = Place::BottomBand(height * 0.09f, height * 0.28f, 20);
    button.icon = Picture(*button.face, {.name = "Icon", .place = above, .sprite = desc.sprite});
    button.label = Heading(
        *button.face, {.name = "Label", .place = below, .key = desc.key, .text = desc.text, .size = height * 0.22f});
}

/// Light lettering needs an outline on a bright face; dark lettering does not.
void Recolor(StyledButton& button, Tone tone, const std::string& pictogram, bool stacked) {
    const Color color = ColorsOf(tone).text;
    button.label->color = color;
    button.label->style.outline = button.label->style.shadow = 0;
    if (color == White) button.label->style = Outlined(button.label->style);
    button.icon->greyness = tone == Tone::Disabled ? 1 : 0;
    const bool showsPictogram = button.icon->sprite && button.icon->sprite->Name() == pictogram;
    if (showsPictogram) button.icon->sprite = IconSprite(pictogram, color == White);
    button.icon->color = !showsPictogram ? White : stacked && color == White ? Sun : color;
}

StyledButton& Toned(Node& parent, ButtonDesc& desc, Tone tone) {
    desc.tone = tone;
    return Button(parent, desc);
}

} // namespace

StyledButton& Tappable(Node& node, Action onClick, std::string sound) {
    StyledButton& button = node.Add<StyledButton>();
    button.sound = std::move(sound);
    if (onClick) button.wired.Add(&button, std::move(onClick));
    return button;
}

StyledButton& Button(Node& parent, const ButtonDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(340, 116)));
    StyledButton& button = Raised(node, desc.tone, Lean, desc.onClick, desc.sound);
    (desc.stacked ? FillStacked : FillInline)(button, desc, node.Size().y);
    if (!desc.icon.empty()) button.icon->sprite = IconSprite(desc.icon);
    button.badge = Badge(node, {.shown = false});
    button.recolor = [self = Ref{&button}, icon = desc.icon, stacked = desc.stacked](Tone tone) {
        Recolor(*self, tone, icon, stacked);
    };
    button.recolor(desc.tone);
    return button;
}

StyledButton& SecondaryButton(Node& parent, ButtonDesc desc) {
    return Toned(parent, desc, Tone::Secondary);
}

StyledButton& GemButton(Node& parent, ButtonDesc desc) {
    desc.sprite = GemSprite();
    return Toned(parent, desc, Tone::Gem);
}

StyledButton& CoinButton(Node& parent, ButtonDesc desc) {
    desc.sprite = CoinSprite();
    return Toned(parent, desc, Tone::Primary);
}

StyledButton& VideoButton(Node& parent, ButtonDesc desc) {
    desc.icon = "video";
    return Toned(parent, desc, Tone::Video);
}

StyledButton& IconButton(Node& parent, const IconButtonDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(104, 110)));
    StyledButton& button = Raised(node, desc.tone, 0, desc.onClick, desc.sound);
    const float side = node.Size().y * 0.58f;
    button.icon = Icon(*button.face, {.place = Place::Centre(side, side), .icon = desc.icon});
    button.badge = Badge(node, {.shown = false});
    button.recolor = [icon = button.icon](Tone tone) { icon->color = ColorsOf(tone).text; };
    button.recolor(desc.tone);
    return button;
}

// How far a caption reaches past either side of its 128 tile: to the edges of the menus' side columns, 150 wide, so
// that a long caption shrinks inside its column instead of running over the screen's margin.
constexpr float CaptionOverhang = 11;
// How far below the tile two lines of a caption reach.
constexpr float CaptionDepth = 52;

StyledButton& EmojiButton(Node& parent, const EmojiButtonDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(128, 128)));
    StyledButton& button = Tappable(node, desc.onClick, desc.sound);
    button.tone = desc.tone;
    node.Add<Drawing>([self = Ref{&button}](Painter& painter, Vec2 size) {
        if (!self) return;
        ShapeStyle tile = Inked(ColorsOf(self->ShownTone()).Face(), size.y / 4);
        tile.shadow = DropShadow;
        painter.Box(Area::Of(size), tile);
        painter.Box({14, 10, size.x - 28, size.y * 0.19f}, {.fill = White.WithAlpha(0.25f), .radius = 12});
    });
    const Vec2 size = node.Size();
    button.icon = Picture(node, {.name = "Icon",
                                 .place = Place::Centre(0, -6, size.x * 0.72f, size.y * 0.72f),
                                 .sprite = desc.emoji.empty() ? desc.sprite : Sprites::Emoji(desc.emoji)});
    // A caption starts just under the tile and takes a second line when one would shrink it past reading.
    button.label = Title(node, {.name = "Label",
                                .place = Place::BottomBand(-CaptionDepth, CaptionDepth + 18, -CaptionOverhang),
                                .key = desc.key,
                                .text = desc.text,
                                .size = 32,
                                .anchor = TextAnchor::Top,
                                .wrap = true});
    node.Add<CaptionRoom>().caption = button.label;
    button.badge = Badge(node, {.shown = false});
    button.recolor = [icon = button.icon](Tone tone) { icon->greyness = tone == Tone::Disabled ? 1 : 0; };
    return button;
}

} // namespace QovGameLogic::kit

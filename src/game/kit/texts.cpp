/*
 * Makes the kit's texts, from single words to words on plates. The plain kinds each pick a font, a
 * size and a default outline and pass them to one routine, which lays the caller's choices over
 * them, adds the node and sets the words. Plated texts work the other way round: their type is
 * sized from the height of the plate, so the node must have its place before the text is made.
 * Words come from a localization key if there is one and otherwise from the literal text.
 */
#include "game/kit/texts.h"

#include "engine/ui/shape.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/views/keyed_text.h"
#include "game/kit/views/persons_name.h"

namespace QovGameLogic::kit {
namespace {

// Of the size: room for the lean of italics and the tails of letters.
constexpr Vec2 Breathing{0.1f, 0.2f};

// The key wins when both are given. A literal text gets no `KeyedText`.
void Word(Text& text, const std::string& key, const std::string& literal) {
    if (key.empty()) return text.SetText(literal);
    SetKey(text, key);
}

Node& TextNode(Node& parent, const TextDesc& desc, float size) {
    // Only a text without a place of its own, directly in a stack, is fitted to its content. In
    // all other cases the given place holds, or the text fills its parent.
    const StackLayout* const stack = desc.place ? nullptr : parent.Get<StackLayout>();
    if (!stack) return parent.AddChild(desc.name, desc.place.value_or(Place::Fill()));
    Node& node = parent.AddChild(desc.name, FullWidth(parent, size));
    FitToContent& fit = node.Add<FitToContent>();
    // In a row the text claims just the width of its words. In a column it keeps the full width,
    // so that long text can wrap.
    fit.width = stack->style.axis == Axis::Horizontal;
    // Type of 40 gets a margin of 4 by 8.
    fit.margin = Breathing * size;
    return node;
}

Text& AddText(Node& parent, const TextDesc& desc, TextStyle style, bool outlined = false) {
    // The size is settled first, since the node's height and margin are worked out from it further
    // down.
    if (desc.size > 0) style.size = desc.size;
    style.color = desc.color.value_or(style.color);
    style.align = desc.align;
    style.anchor = desc.anchor;
    // Unless told otherwise only the body font wraps; this goes by the font, not by the function
    // that was called.
    style.wrap = desc.wrap.value_or(style.font == Font::Body);
    // The outline comes last, so it is applied to a style that already has its final size and
    // colour.
    if (desc.outlined.value_or(outlined)) style = Outlined(style);
    Text& text = TextNode(parent, desc, style.size).Add<Text>(std::string{}, style);
    Word(text, desc.key, desc.text);
    if (desc.personsName) text.node().Add<PersonsName>();
    return text;
}

/// Italic capitals that fill that share of a plate's height.
PlatedText& AddPlated(Node& parent, const std::string& name, const Placement& place, float share) {
    Node& node = parent.AddChild(name, place);
    // Read once, here: a plate that is resized later keeps the type size and padding that it got
    // from this height.
    const Vec2 size = node.Size();
    PlatedText& text = node.Add<PlatedText>(std::string{}, Type(Font::Display, size.y * share));
    // A plate 50 high gets 12 points of padding when its width is fixed, and 25 when it fits its
    // text.
    text.padding.x = size.y * (size.x > 0 ? 0.24f : 0.5f);
    // A width of 0 asks for a plate as wide as its words. The height stays as placed, because the
    // type was sized from it.
    if (size.x <= 0) {
        FitToContent& fit = node.Add<FitToContent>();
        fit.width = true;
        fit.height = false;
    }
    return text;
}

} // namespace

void SetKey(Text& text, std::string_view key) {
    // Reuses the text's `KeyedText` if it has one, so a text can be given new keys again and again
    // without piling up components.
    text.node().GetOrAdd<KeyedText>().SetKey(std::string(key));
}

Text& Hero(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Display, 120, Volt), true);
}

Text& Title(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Display, 84), true);
}

Text& Heading(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Display, 44));
}

Text& Number(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Number, 56));
}

Text& Label(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Label, 40));
}

Text& Caption(Node& parent, const TextDesc& desc) {
    TextStyle style = Type(Font::Label, SmallestLabel, Mute);
    // Set before `AddText`, which leaves capitals as it finds them.
    style.capitals = true;
    return AddText(parent, desc, style);
}

Text& Body(Node& parent, const TextDesc& desc) {
    return AddText(parent, desc, Type(Font::Body, 40));
}

SectionParts Section(Node& parent, const SectionDesc& desc) {
    Node& root = parent.AddChild(desc.name, desc.place.value_or(FullWidth(parent, 60)));
    root.AddChild("Tick", Place::Left(6, 16, 44)).Add<Shape>(ShapeStyle{.fill = Volt, .radius = 4, .skew = Lean});
    // Braces evaluate from left to right, so the title is added before the note. The title starts
    // at 40, clear of the tick that ends at 22. The note is empty until the caller gives it a
    // text.
    return {root,
            Heading(root, {.name = "Title",
                           .place = Place::Fill(40, 0, 0, 0),
                           .key = desc.key,
                           .text = desc.text,
                           .align = TextAlign::Left}),
            Caption(root, {.name = "Note", .place = Place::Right(4, 400, 52), .size = 30, .align = TextAlign::Right})};
}

PlatedText& Tag(Node& parent, const TagDesc& desc) {
    PlatedText& tag = AddPlated(parent, desc.name, desc.place.value_or(Place::Size(0, 50)), 0.58f);
    tag.plate = TagStyle(desc.color);
    tag.SetPlateColor(desc.color);
    Word(tag, desc.key, desc.text);
    return tag;
}

PlatedText& Banner(Node& parent, const BannerDesc& desc) {
    const ToneColors& colors = ColorsOf(desc.tone);
    // White text is outlined and takes 0.6 of the height; other text goes without an outline and
    // takes 0.72. On a plate of 124 that is about 74 and 89.
    const bool light = colors.text == White;
    PlatedText& banner = AddPlated(parent, desc.name, desc.place.value_or(Place::Size(0, 124)), light ? 0.6f : 0.72f);
    banner.plate = Inked(colors.Face(), 22, Lean);
    banner.plate.shadow = DropShadow;
    banner.color = colors.text;
    if (light) banner.style = Outlined(banner.style);
    Word(banner, desc.key, desc.text);
    return banner;
}

PlatedText& Badge(Node& parent, const BadgeDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::TopRight(-17, -17, 50, 50)));
    // Only a badge in the default corner floats; one with a given place is left as it was added.
    if (!desc.place) Floating(node);
    const float side = node.Size().y;
    PlatedText& badge = node.Add<PlatedText>(desc.text, Type(Font::Label, side * 0.64f));
    badge.padding.x = side * 0.13f;
    // A radius of half the height makes a disc of a square node. The default 50 gives a radius of
    // 25 and type of 32.
    badge.plate = Inked(desc.color, side / 2, 0, 5);
    badge.SetPlateColor(desc.color);
    // A hidden badge is built in full, so showing it later takes only activating its node.
    node.SetActive(desc.shown);
    return badge;
}

} // namespace QovGameLogic::kit

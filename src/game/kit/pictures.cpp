/*
 * Adds pictures, icons, panels and moving effects to a screen. Still images go through `Picture`,
 * and what is painted by code goes through `Sketch`, which keeps the painting function for later.
 * The effects share `Effect`, which settles their name, place and color. For most of these a
 * missing place is filled in by the kind of parent or by a fixed natural size.
 */
#include "game/kit/pictures.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace QovGameLogic::kit {
namespace {

// Without a place the effect covers its parent and is taken out of the parent's layout, where it
// would otherwise use up a slot of its own.
Drawing& Effect(Node& parent, const EffectDesc& desc, const char* name, Drawing::Function paint) {
    Drawing& drawing =
        Sketch(parent, desc.name.empty() ? name : desc.name, desc.place.value_or(Place::Fill()), std::move(paint));
    if (!desc.place) Floating(drawing.node());
    drawing.color = desc.color;
    return drawing;
}

// An emoji placed larger than this, in points, which a tall phone shows at a pixel each, would magnify the font's
// picture of 128 pixels past half as large again, soft and stepped: it takes the large picture.
constexpr float LargeEmojiSide = 192;

// Judges by the longer side of the given place: 200 by 100 takes the large picture, while the
// usual 64 by 64, with no place given, counts as 0 and takes the small one. `grows` asks for the
// large one whatever the size.
SpritePtr EmojiSprite(const IconDesc& desc) {
    const Vec2 side = desc.place ? desc.place->size : Vec2{0};
    const bool large = desc.grows || std::max(side.x, side.y) > LargeEmojiSide;
    return large ? Sprites::LargeEmoji(desc.emoji) : Sprites::Emoji(desc.emoji);
}

// Zero or less means that the effect's usual number is used.
int CountOf(const EffectDesc& desc, int usual) {
    return desc.count > 0 ? desc.count : usual;
}

void PaintSpinner(Painter& painter, Vec2 size) {
    constexpr double DegreesPerSecond = 320;
    // The remainder is taken in double before narrowing, since a large clock value times 320 would
    // lose its fractions in a float and make the turn jerk. One turn takes 360 / 320 = 1.125
    // seconds.
    const auto turn = static_cast<float>(std::fmod(Time::RealNow() * DegreesPerSecond, 360.0));
    const float radius = std::min(size.x, size.y) * 0.44f;
    painter.Ring(size / 2.0f, radius, radius * 0.3f, Ink);
    painter.Arc(size / 2.0f, radius, turn, turn + 110, radius * 0.17f, Volt);
    art::Ball(painter, size / 2.0f, radius * 0.66f, turn);
}

} // namespace

// Gives null for an empty name, and for one that has no icon. The outlined form is painted anew
// from the name, with a line of 7% of its height.
SpritePtr IconSprite(std::string_view name, bool outlined) {
    const SpritePtr plain = name.empty() ? nullptr : Sprites::Icon(name);
    if (!plain || !outlined) return plain;
    return Sprite::FromDrawing(plain->Name(), plain->Size(), [name = plain->Name()](Painter& painter, Vec2 size) {
        painter.Icon(name, size / 2.0f, size.y, White, size.y * 0.07f, Ink);
    });
}

Image& Picture(Node& parent, const PictureDesc& desc) {
    const Placement natural = parent.Get<Layout>() ? Place::Size(96, 96) : Place::Fill();
    Image& image = parent.AddChild(desc.name, desc.place.value_or(natural)).Add<Image>(desc.sprite);
    image.fit = desc.fit;
    image.radius = desc.radius;
    image.color = desc.tint;
    return image;
}

// Always hands `Picture` a place, so an icon is 64 square even where a picture would fill its
// parent.
Image& Icon(Node& parent, const IconDesc& desc) {
    return Picture(parent, {.name = desc.name,
                            .place = desc.place.value_or(Place::Size(64, 64)),
                            .sprite = desc.icon.empty() ? EmojiSprite(desc) : IconSprite(desc.icon, desc.outlined),
                            .tint = desc.color});
}

AvatarView& Avatar(Node& parent, const AvatarDesc& desc) {
    AvatarView& avatar = parent.AddChild(desc.name, desc.place.value_or(Place::Size(96, 96))).Add<AvatarView>();
    avatar.sprite = desc.sprite;
    avatar.background = desc.rival ? AvatarView::Cool : AvatarView::Warm;
    return avatar;
}

RatingView& Rating(Node& parent, const RatingDesc& desc) {
    // Grows with the number of stars, 76 for each: three take 228. The arch has one size for any
    // number.
    const Placement natural = desc.arched ? Place::Size(620, 240) : Place::Size(76.0f * desc.count, 72);
    RatingView& rating = parent.AddChild(desc.name, desc.place.value_or(natural)).Add<RatingView>();
    rating.count = desc.count;
    rating.arched = desc.arched;
    rating.SetEarned(desc.earned);
    return rating;
}

Image& GradeMark(Node& parent, Mark mark, const Where& place) {
    return Picture(parent, {.name = "Mark", .place = place.value_or(Place::Size(56, 56)), .sprite = MarkSprite(mark)});
}

Image& Logo(Node& parent, const Where& place) {
    return Picture(parent, {.name = "Logo", .place = place.value_or(Place::Size(690, 280)), .sprite = LogoSprite()});
}

Node& Panel(Node& parent, const PanelDesc& desc) {
    const Shadow shadow = desc.glow ? Shadow{desc.glow->WithAlpha(0.67f), 0, 40} : DropShadow;
    // Copies what it needs from the description, which may be gone by the time the panel is
    // painted.
    const auto paint = [fill = desc.fill, shadow, rays = desc.rays](Painter& painter, Vec2 size) {
        art::Panel(painter, Area::Of(size), fill, shadow);
        if (!rays) return;
        // The corner radius shrinks by as much as the area is inset, so the clip's corners run
        // even with the panel's.
        painter.Clip(Area::Of(size).Inset(Border / 2), PanelRadius - Border / 2);
        art::TurningRays(painter, size / 2.0f, glm::length(size), White.WithAlpha(0.2f));
    };
    const Placement natural = parent.Get<Layout>() ? FullWidth(parent, 300) : Place::Fill();
    Drawing& panel = Sketch(parent, desc.name, desc.place.value_or(natural), paint);
    // Keeps a touch on the panel's empty parts from reaching what lies behind it.
    panel.catchesTouches = true;
    return panel.node();
}

Shape& ListRow(Node& parent, const RowDesc& desc) {
    return parent.AddChild(desc.name, desc.place.value_or(FullWidth(parent, 126)))
        .Add<Shape>(RowStyle(desc.highlighted));
}

Shape& Pill(Node& parent, const Placement& place, std::string name) {
    return parent.AddChild(std::move(name), place).Add<Shape>(PillStyle());
}

// The function runs at every paint, long after this call, so it should hold its values by copy or
// check a `Ref`, and not keep references to the caller's locals.
Drawing& Sketch(Node& parent, std::string name, const Placement& place, Drawing::Function paint) {
    return parent.AddChild(std::move(name), place).Add<Drawing>(std::move(paint));
}

Drawing& Rays(Node& parent, const EffectDesc& desc) {
    return Effect(parent, desc, "Rays", [count = CountOf(desc, 14)](Painter& painter, Vec2 size) {
        // Reaches half the longer side, so in a node that is not square the rays run past its
        // shorter sides.
        art::TurningRays(painter, size / 2.0f, std::max(size.x, size.y) / 2,
                         {White.WithAlpha(0.45f), White.WithAlpha(0)}, count);
    });
}

Drawing& Glow(Node& parent, const EffectDesc& desc) {
    return Effect(parent, desc, "Glow", [](Painter& painter, Vec2 size) {
        // Scaled so that the node measures 1 by 1: the round glow then stretches to an oval in a
        // node that is not square.
        painter.Scale(size);
        painter.Glow({0.5f, 0.5f}, 0.5f, White.WithAlpha(0.65f));
    });
}

Drawing& Confetti(Node& parent, const EffectDesc& desc) {
    Drawing& confetti = Effect(parent, desc, "Confetti", [count = CountOf(desc, 44)](Painter& painter, Vec2 size) {
        art::Confetti(painter, Area::Of(size), count);
    });
    // Over a whole screen it falls from behind a notch, not from a line below it.
    if (!desc.place) confetti.node().Add<ScreenEdges>();
    return confetti;
}

Drawing& Sparkles(Node& parent, const EffectDesc& desc) {
    return Effect(parent, desc, "Sparkles", [count = CountOf(desc, 7)](Painter& painter, Vec2 size) {
        art::Sparkles(painter, Area::Of(size), count);
    });
}

Drawing& Spinner(Node& parent, const EffectDesc& desc) {
    EffectDesc sized = desc;
    // Filling in the place here keeps `Effect` from stretching the spinner over its parent and
    // floating it, so it takes its turn in a layout like any other item.
    sized.place = desc.place.value_or(Place::Size(120, 120));
    return Effect(parent, sized, "Spinner", PaintSpinner);
}

} // namespace QovGameLogic::kit

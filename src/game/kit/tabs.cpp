/*
 * Builds two bars of equal tabs on a shared base, one a strip of tabs and the other the navigation
 * bar. The base adds a `TabBar`, a plate painted from the bar's current state and one button for
 * each tab; each builder then adds icon, label and badge. The stylers use those three parts
 * without a check, so they are handed to the bar only after the loop has filled every button. In
 * the strip a tap selects the tab, while in the navigation bar it runs just the tab's own action.
 */
#include "game/kit/tabs.h"

#include "engine/core/screen_shape.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/kit/views/inline_layout.h"

namespace QovGameLogic::kit {
namespace {

// The gap between the chosen tab's plate and the edges of its slot.
constexpr float TabInset = 8;
// How far the chosen tile of the navigation bar stands above the bar.
constexpr float TileRise = 30;

/// The share of the parent's width that belongs to one of several equal slots.
Placement Slot(std::size_t index, std::size_t count) {
    // Anchors are fractions of the parent, so the slots follow its width. Slot 1 of 4 runs from
    // 0.25 to 0.5.
    const float width = 1.0f / static_cast<float>(count), left = width * static_cast<float>(index);
    return {.anchorMin = {left, 0}, .anchorMax = {left + width, 1}};
}

void PaintTabs(Painter& painter, Vec2 size, const TabBar& bar) {
    ShapeStyle track = PillStyle();
    track.radius = 22;
    painter.Box(Area::Of(size), track);
    // A negative selection means that no tab is chosen, and the bare track is all there is to
    // paint.
    if (bar.Selected() < 0) return;
    const float width = size.x / static_cast<float>(bar.buttons.size());
    // The plate follows `Highlight()`, not `Selected()`. On a bar 800 wide with four tabs, a
    // highlight of 1 gives 200 to 400, which the inset narrows to 208 to 392.
    painter.Box(Area{width * bar.Highlight(), 0, width, size.y}.Inset(TabInset),
                {.fill = ColorsOf(Tone::Secondary).Face(), .radius = 16, .skew = Lean});
}

void StyleTab(StyledButton& tab, bool chosen) {
    // Starts from a plain style each time, so that no outline is left from an earlier choice. Only
    // the size is kept, because `Tabs` derived it from the bar's height.
    const TextStyle plain = Type(Font::Display, tab.label->style.size);
    tab.label->style = chosen ? Outlined(plain) : plain;
    tab.icon->color = tab.label->color = chosen ? White : Mute;
}

void PaintNavigation(Painter& painter, Vec2 size, const TabBar& bar) {
    ShapeStyle strip = Inked({Night, Ink}, 0);
    strip.shadow = {Gloom.WithAlpha(0.53f), -10, 28};
    // The strip runs on under the home bar to the screen's edge; the buttons keep to the safe area above it.
    painter.Box({-10, 0, size.x + 20, size.y + 10 + ScreenShape::Safe().bottom}, strip);
    if (bar.Selected() < 0) return;
    // The tile leaves 12 points free on either side of its slot but is never wider than 240. On a
    // bar 1080 wide, five tabs have slots of 216 and a tile of 192; four have slots of 270 and a
    // tile of 240.
    const float width = size.x / static_cast<float>(bar.buttons.size()), tileWidth = std::min(width - 24, 240.0f);
    // Half a slot is added to reach the slot's centre: highlight 2 of those five puts the tile
    // from 444 to 636. It overshoots the bar by the rise at the top and at the bottom.
    const Area tile{width * (bar.Highlight() + 0.5f) - tileWidth / 2, -TileRise, tileWidth, size.y + 2 * TileRise};
    painter.Box(tile, Inked(ColorsOf(Tone::Secondary).Face(), 28, Lean));
    painter.Box({tile.x + 30, tile.y + 12, tile.width - 34, 12},
                {.fill = White.WithAlpha(0.27f), .radius = 6, .skew = Lean});
}

void StyleDestination(StyledButton& tab, bool chosen) {
    tab.label->style = chosen ? Outlined(Type(Font::Display, 36)) : Type(Font::Label, 28);
    tab.label->style.capitals = true;
    tab.label->color = chosen ? White : Mute;
    // The pictogram is fetched again by its own name, with an outline only while chosen. A tab
    // without an icon has no sprite to ask for a name.
    if (tab.icon->sprite) tab.icon->sprite = IconSprite(tab.icon->sprite->Name(), chosen);
    tab.icon->color = chosen ? Volt : Mute;
    // The chosen icon grows from 76 to 100 and moves up onto the raised tile. The badge is moved
    // along with it to stay at its upper right, so change these two lines together.
    tab.icon->node().SetPlacement(chosen ? Place::Centre(4, -34, 100, 100) : Place::Centre(0, -20, 76, 76));
    tab.badge->node().SetPlacement(chosen ? Place::Centre(78, -102, 50, 50) : Place::Centre(50, -52, 50, 50));
}

// Leaves the buttons bare and the bar without a selection; the caller must add the parts, set
// `restyle` and then select.
TabBar& AddBar(Node& node, const TabsDesc& desc, void (*paint)(Painter&, Vec2, const TabBar&)) {
    TabBar& bar = node.Add<TabBar>();
    // The callback holds a `Ref` and tests it, so a repaint after the bar is gone paints nothing.
    Drawing& plate = node.Add<Drawing>([self = Ref{&bar}, paint](Painter& painter, Vec2 size) {
        if (self) paint(painter, size, *self);
    });
    plate.catchesTouches = true;
    if (desc.onSelected) bar.onSelected.Add(&bar, desc.onSelected);
    for (const TabDesc& tab : desc.tabs) {
        // The number of buttons so far is the new tab's index, while the total comes from the
        // description, so each slot has its final width at once.
        bar.buttons.push_back(Tappable(node.AddChild(tab.name, Slot(bar.buttons.size(), desc.tabs.size()))));
    }
    return bar;
}

} // namespace

TabBar& Tabs(Node& parent, const TabsDesc& desc) {
    TabBar& bar = AddBar(parent.AddChild(desc.name, desc.place.value_or(FullWidth(parent, 100))), desc, PaintTabs);
    // Icon and label are sized from the height that the bar was given: 100 makes an icon of 56 and
    // type of 40.
    const float height = bar.node().Size().y;
    for (std::size_t i = 0; i < desc.tabs.size(); ++i) {
        const TabDesc& tab = desc.tabs[i];
        StyledButton& button = *bar.buttons[i];
        button.node().Add<InlineLayout>().margin = 22;
        button.icon = Icon(button.node(), {.place = Place::Size(height * 0.56f, height * 0.56f), .icon = tab.icon});
        button.label =
            Heading(button.node(), {.name = "Label", .key = tab.key, .text = tab.text, .size = height * 0.4f});
        button.badge = Badge(button.node(), {.shown = false});
        button.wired.Add(&bar, Bind(bar, &TabBar::Select, static_cast<int>(i), Notify::Yes));
        if (tab.onClick) button.wired.Add(&button, tab.onClick);
    }
    bar.restyle = StyleTab;
    // `restyle` is set before this first choice so that it is there to be used. `Notify::No` keeps
    // the choice made while building from being reported as a player's.
    bar.Select(desc.selected, Notify::No);
    return bar;
}

// No button is wired to `Select` here. The owning screen has to call it when it accepts the
// change, or the highlight stays where it is.
TabBar& NavigationBar(Node& parent, const TabsDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::BottomBand(0, NavigationHeight)));
    TabBar& bar = AddBar(node, desc, PaintNavigation);
    for (std::size_t i = 0; i < desc.tabs.size(); ++i) {
        const TabDesc& tab = desc.tabs[i];
        StyledButton& button = *bar.buttons[i];
        button.icon = Icon(button.node(), {.icon = tab.icon});
        button.label = Label(
            button.node(), {.name = "Label", .place = Place::BottomBand(17, 44, 24), .key = tab.key, .text = tab.text});
        button.badge = Badge(button.node(), {.shown = false});
        if (tab.onClick) button.wired.Add(&button, tab.onClick);
    }
    bar.restyle = StyleDestination;
    bar.Select(desc.selected, Notify::No);
    return bar;
}

} // namespace QovGameLogic::kit

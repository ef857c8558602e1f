/*
 * Builds the tile of a skin and shows its state by border, corner mark and tag. Create makes the
 * parts, Initialize gives them their picture and first state, and SetState alone handles later
 * changes. Until a state is set the border has no style of its own.
 */
#include "game/characters/shop/skin_option.h"

#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

// An unowned skin gets the dim face, all others the lit one. HaveIt keeps the border that
// kit::Inked gives.
ShapeStyle BorderOf(SkinState state) {
    ShapeStyle style = kit::Inked(
        state == SkinState::None ? Fill{kit::Dim, kit::PanelColor} : kit::ColorsOf(kit::Tone::Secondary).Face(),
        kit::RowRadius);
    if (state == SkinState::Equipped) style.borderColor = kit::Aqua;
    if (state == SkinState::NewSkin) style.borderColor = kit::Pink;
    if (state == SkinState::Selected) {
        style.borderColor = kit::Volt;
        style.shadow = {kit::Volt.WithAlpha(0.6f), 0, 12};
    }
    return style;
}

} // namespace

SkinOption& SkinOption::Create(Node& row, Action onClick) {
    // Tiles that are being removed may still be among the children. Leaving them out lets a
    // refilled row start at "Skin0" again.
    const auto position = std::ranges::count_if(row.Children(), [](const Node* tile) { return !tile->IsDoomed(); });
    Node& node = row.AddChild(Format("Skin{}", position), Place::Size(Side, Side));
    auto& tile = node.Add<SkinOption>();
    tile.border = node.Add<Shape>();
    tile.icon = kit::Picture(node, {.place = Place::Fill(7)});

    // The tick and the lock can share a corner, as SetState shows them for different states.
    const Placement corner = Place::BottomRight(-6, -6, 42, 42);
    tile.m_tick = kit::GradeMark(node, kit::Mark::Excellent, corner).node();
    tile.m_lock = kit::Icon(node, {.place = corner, .icon = "lock", .color = kit::Mute, .outlined = true}).node();
    tile.m_newTag = kit::Tag(node, {.place = Place::Top(-14, 0, 36), .key = "LockerNew"}).node();
    kit::Tappable(node, std::move(onClick), "");
    return tile;
}

void SkinOption::Initialize(int id, SpritePtr picture, SkinState skinState) {
    // Tests and sets the flag in one step, so a later call keeps the first id and picture.
    if (std::exchange(isReady, true)) return;
    index = id;
    icon->sprite = std::move(picture);
    SetState(skinState);
}

void SkinOption::SetState(SkinState skinState) {
    state = skinState;
    border->style = BorderOf(state);
    m_tick->SetActive(state == SkinState::Equipped);
    m_lock->SetActive(state == SkinState::None);
    m_newTag->SetActive(state == SkinState::NewSkin);
}

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "game/backend/records.h"
#include "game/kit/theme.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class CardView;
}

class DailyDealStore;
class FeaturedPackStore;
class IAPController;
class InAppConsumableItem;
class IntenseTrainingConsumableItem;
struct CardModel;
enum class FlashDealType;

/// The templates of the store's tiles. The whole of a tile is its button, named for its kind and its index.
namespace StoreTiles {

inline constexpr Vec2 Size{314, 390};
/// A shelf of tiles and a wide offer as a phone's screen lays them out. A wider screen lays them out wider.
inline constexpr int ShelfColumns = 3;
inline constexpr Vec2 Spacing{29, 28};
/// The most that a shelf's tiles are laid out wider by, as a share of a phone's, on a wider screen: as much as a
/// tablet's row takes for its gaps to stay a phone's. The pictures keep their sizes in the middle of a tile and its
/// price spans it, as on a phone.
inline constexpr float WiderTiles = 0.4f;
inline constexpr float ShelfWidth = ShelfColumns * Size.x + (ShelfColumns - 1) * Spacing.x;
inline constexpr Fill FeaturedFill = Fill::Across({Color::Hex(0xF02D63), Color::Hex(0xFF7A45), Color::Hex(0xFFB648)});
inline constexpr Fill SupporterFill = Fill::Across({Color::Hex(0x5A2FD8), Color::Hex(0x8A2FE8), Color::Hex(0xF0559A)});

/// Hidden until it is given its deal.
DailyDealStore& Deal(Node& parent, int index, FlashDealType kind);
IntenseTrainingConsumableItem& Training(Node& parent, int index, const std::string& bagId);
InAppConsumableItem& CoinPack(Node& parent, int index);
InAppConsumableItem& GemPack(Node& parent, int index, bool bestValue);

/// Hangs a wide offer, laid out at the shelf's width, from the top of its slot in the list, and on a wider screen
/// draws it a little larger as a whole and lays it out wider, so that it spans the list as on a phone: it grows only a
/// little, since a screen wider than a phone is no taller, and would show fewer rows; its words and its figure keep to
/// their sides. Stretched, its pictures would be. The slot is as tall as what it holds is drawn, and takes no room
/// while none of it shows.
///
/// What it holds is a plain node, whose tiles keep their own entrances: the kit's movements lie on top of a node's
/// scale, which the slot would otherwise set again at every frame.
void HoldAtShelfWidth(Node& slot, Node& part);
/// The same for a shelf's grid of tiles, which spans the list with its tiles laid out wider, by up to `WiderTiles`,
/// before its gaps widen: drawn larger, they would show fewer rows, and a fourth column would leave a hole in a shelf
/// of three.
void HoldShelfOfTiles(Node& slot, Node& tiles);
/// A shelf that stands alone in the store, as an edition that sells only coins shows it, lays its few tiles out in
/// fewer columns and draws them larger, across the list, so that they fill the page rather than a strip at its top.
inline constexpr int LoneShelfColumns = 2;
void HoldLoneShelf(Node& slot, Node& tiles);

/// How many rows a shelf's tiles on show stand in.
[[nodiscard]] int RowsOf(const Node& tiles);

/// The rooms of the wide offers on show in a column of their slots, which the list may lay out taller: their panels
/// fill them, their words and prices keeping to the top and the foot and their figures to the foot.
std::vector<Node*> WideRooms(const Node& column);

// These fill the list's width, each in a slot of its own (see `HoldAtShelfWidth`).
DailyDealStore& FeaturedBundle(Node& parent, const CatalogItem& bundle);
FeaturedPackStore& FeaturedPack(Node& parent);
Node& Supporter(Node& parent, IAPController& iap);
Node& RemoveAds(Node& parent, IAPController& iap);

// Parts that other offers share.
/// A picture over an amount, in a dark well.
void Goods(Node& row, SpritePtr picture, std::string amount);
/// Adds a seal, hidden, and gives its text.
Text& DiscountSeal(Node& parent, const Placement& place);
/// Writes a rate, in percent, on a seal and shows it; no rate hides it. A tile given one deal after another writes
/// each deal's own rate.
void ShowSeal(Text& seal, float rate);
/// A hidden text with a line through it.
Text& OldPrice(Node& parent, const Placement& place, float size);
void ShowCard(kit::CardView& view, const CardModel& card);

} // namespace StoreTiles

} // namespace QovGameLogic

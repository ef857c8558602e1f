/*
 * Supplies the images of reward entries: card faces come from the trick's data, currency heaps are
 * drawn in code, and cosmetics are loaded by name.
 */
#include "game/economy/rewards/reward_pictures.h"

#include "game/characters/pictures/trick_art.h"
#include "game/kit/kit.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

struct Piece {
    Vec2 centre;
    float radius;
};

constexpr Vec2 HeapSize{600, 500};
/// From the back to the front.
constexpr Piece Heap[] = {{{205, 130}, 92}, {{400, 118}, 84}, {{112, 290}, 100}, {{490, 282}, 100}, {{300, 300}, 180}};

SpritePtr HeapOf(std::string name, void (*draw)(Painter&, Vec2, float)) {
    return Sprite::FromDrawing(std::move(name), HeapSize, [draw](Painter& painter, Vec2) {
        // The array's order is the painting order, so the large piece lands on top of the others,
        // and the spark over them all.
        for (const Piece& piece : Heap) draw(painter, piece.centre, piece.radius);
        kit::art::Spark(painter, {430, 170}, 46);
    });
}

/// The service names the item and its skin, so neither may steer the path.
bool IsPlainName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && !Contains(name, "..");
}

} // namespace

CardPtr CardOf(const RewardModel& entry) {
    const auto* card = dynamic_cast<const RewardCard*>(&entry);
    return card ? card->cardModel : nullptr;
}

void ShowCardFace(kit::CardView& view, const CardModel& card) {
    const TrickData& trick = *card.trick;
    // The cast needs both enums to number their rarities alike; `None` is mapped by hand.
    view.rarity = trick.rarity == RarityType::None ? kit::Rarity::Common : static_cast<kit::Rarity>(trick.rarity);
    view.art->sprite = TrickIllustration(trick.spriteFilename);
    view.title->SetText(LocalizationManager::GetValue(card.Description).value_or(trick.name));
}

SpritePtr PictureOf(const RewardModel& entry) {
    if (const auto* item = dynamic_cast<const RewardCosmetic*>(&entry)) {
        // Checked before the path is put together: an id `hat` with the code `red` loads
        // `CosmeticSkins/hat/hat_red`.
        if (!IsPlainName(item->id) || !IsPlainName(item->CosmeticCode)) return nullptr;
        return Sprites::Load(Format("CosmeticSkins/{0}/{0}_{1}", item->id, item->CosmeticCode));
    }
    // Chosen by currency, not by `rewardType`; an entry with neither label, such as a card from
    // `TakeCards`, gets null.
    if (entry.currency == "SC") return HeapOf("CoinHeap", kit::art::Coin);
    if (entry.currency == "HC") return HeapOf("GemHeap", kit::art::Gem);
    return nullptr;
}

} // namespace QovGameLogic

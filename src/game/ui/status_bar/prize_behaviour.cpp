/*
 * Shows one prize: each Initialize sets the label, then looks through m_prizesImages for the first
 * entry of the given kind and shows its sprite.
 */
#include "game/ui/status_bar/prize_behaviour.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QovGameLogic {

void PrizeBehaviour::Initialize(const std::string& text, protocol::RewardsTypes prizeType) {
    ChangeText(text);
    for (const PrizeImageType& picture : m_prizesImages) {
        if (picture.Type == prizeType) return ChangeSprite(picture.Sprite);
    }
}

void PrizeBehaviour::Initialize(const std::string& text, protocol::LootBoxItens prizeType) {
    ChangeText(text);
    for (const PrizeImageType& picture : m_prizesImages) {
        // An entry whose LootBoxItem is empty matches no kind here, so one list can serve both
        // overloads.
        if (picture.LootBoxItem == prizeType) return ChangeSprite(picture.Sprite);
    }
}

void PrizeBehaviour::ChangeText(const std::string& text) {
    m_text->SetText(text);
}

void PrizeBehaviour::ChangeSprite(SpritePtr sprite) {
    m_image->sprite = std::move(sprite);
}

} // namespace QovGameLogic

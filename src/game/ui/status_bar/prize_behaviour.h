#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "protocol/rewards.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

struct PrizeImageType {
    std::optional<protocol::RewardsTypes> Type;
    std::optional<protocol::LootBoxItens> LootBoxItem;
    SpritePtr Sprite;
};

/// A prize's label and icon, in a list of prizes. A kind without a picture leaves the icon as it is.
class PrizeBehaviour : public Component {
public:
    virtual void Initialize(const std::string& text, protocol::RewardsTypes prizeType);
    virtual void Initialize(const std::string& text, protocol::LootBoxItens prizeType);
    virtual void ChangeText(const std::string& text);
    virtual void ChangeSprite(SpritePtr sprite);

    Ref<Text> m_text;
    Ref<Image> m_image;
    std::vector<PrizeImageType> m_prizesImages;
};

} // namespace QovGameLogic

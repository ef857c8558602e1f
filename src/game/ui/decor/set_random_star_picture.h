#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"

namespace QovGameLogic {

/// Shows one of its pictures, chosen by chance when it wakes.
class SetRandomStarPicture : public Component {
public:
    void Wake() override {
        if (!randomStarsSprite.empty()) sortedSprite = Random::Shared().Pick(randomStarsSprite);
    }
    void FixedUpdate() override {
        if (sortedSprite && image) image->sprite = sortedSprite;
    }

    std::vector<SpritePtr> randomStarsSprite;
    Ref<Image> image;
    SpritePtr sortedSprite;
};

} // namespace QovGameLogic

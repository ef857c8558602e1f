#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"

namespace QovGameLogic {

/// Fills the image on its node over one second.
class ImageFiller : public Component {
public:
    void Start() override {
        if (Image* image = node().Get<Image>())
            Tween::Ratio(image, 1, [image](float ratio) { image->fillAmount = ratio; });
    }
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"

namespace QovGameLogic {

/// A row of points, of which the first few are filled. A point pops in when it changes.
class EvolutionBarController : public Component {
public:
    void AddPoints(int quantity);
    void RemovePoints(int quantity);
    void AddSlot(int quantity);

    void Start() override;

    SpritePtr empty_image, fill_image;
    std::vector<Ref<Image>> points;
    int actual_points = 1;
    int max_points = 5;
    float point_scale_x = 1, point_scale_y = 1;

private:
    void PopIn(int first, int end, const SpritePtr& sprite);
};

} // namespace QovGameLogic

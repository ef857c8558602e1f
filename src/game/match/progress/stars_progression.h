#pragma once

#include "game/prelude.h"

#include <array>

#include "engine/ui/graphic.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The bar of a champion stage: it fills with the stage's points and lights a star at each of three thresholds.
/// Without a stage only the last star is lit, when the bar is full.
class StarsProgression : public Graphic {
public:
    /// Fills its parent.
    static StarsProgression& Create(Node& parent);
    static StarsProgression* instance();

    void SetProgressBar(int maxValue);
    /// Fills toward the new total.
    void UpdateProgress(int points);

    void Update() override;
    /// The results read the stars once the bar is hidden, so it catches up with its points first.
    void OnDisable() override;
    void Paint(Painter& painter, Vec2 size) override;

    /// The stars that are lit. They never go out.
    bool oneStar = false;
    bool twoStars = false;
    bool threeStars = false;

private:
    void LightStars();
    [[nodiscard]] float Fraction() const {
        return maxProgressValue > 0 ? Clamp01(progressValue / maxProgressValue) : 0;
    }

    Ref<Text> pointsText;
    std::array<Ref<Node>, 3> starList;
    float maxProgressValue = 0;
    float progressValue = 0;
    int currentPoints = 0;
    Tween m_fill;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace nd {
class ParticleSystem;
class Text;
} // namespace nd

namespace QovGameLogic {

/// A fixed set of labels that float up to show the points of a mini-game. With none free, or none that could float up
/// clear of the others, a request is dropped: the points count all the same.
class ScorePoolingSystem : public Component {
public:
    /// The labels start spread across the rectangle.
    static ScorePoolingSystem& Create(Node& parent, const Placement& placement, int labelCount = 8);

    /// Shows "+" and the text from the first free label whose way up keeps clear of the others'.
    void ShowLabel(const std::string& text);
    /// Shows the text as it is, from a point of the screen.
    void ShowLabelInPos(Vec3 position, const std::string& text);

    void Start() override;
    void Update() override;

    std::vector<Ref<Text>> labels;
    /// How far a label floats, and in how many seconds.
    float rise = 260;
    float yAnimDuration = 1;
    float minAlfa = 0;
    float fadeAnimDuration = 1;
    float maxScale = 2;
    float scaleAnimDuration = 1;
    /// Bursts along with a label, at most four times a second. May be unset.
    Ref<ParticleSystem> particleFeedbacks;
    /// What a label must float clear of, in points from the screen's bottom left, such as a figure's body and each bone
    /// of its arms: one that would cross a part starts beside it, as far out as it stood in, and one that a part comes
    /// near as it moves goes at once. May be unset.
    std::function<std::vector<Bounds2>()> keepClearOf;

private:
    void Place(Text& label, const std::string& text);
    /// Sets the label, placed where it starts, off on its way up.
    void Float(Text& label, Vec2 home);
    /// Whether the label, standing where it would start, rises in no column that another floating label holds, each as
    /// wide as its letters grow.
    [[nodiscard]] bool ClearOfTheOthers(Text& label);
    void SetLabelFree(Text& label, Vec2 home);
    /// Moves the label across, within the pool's width (wider on a screen wider than the drawn shape), for its whole
    /// way up and grown to its largest to keep clear of `keepClearOf`; it stays where it is when it needs not.
    void StepAside(Text& label);

    std::deque<Ref<Text>> m_freeLabels;
    /// Where each of `labels` waits while it is free.
    std::vector<Vec2> m_homes;
    float m_particleInterval = 0;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Canvas;
class ScrollView;
class Text;
} // namespace nd

namespace QovGameLogic {

/// Makes the player press one button of the screen below: puts it in a spotlight, points at it, and silences all the
/// others until it is pressed or this goes away. Only what comes to lie over the target keeps its buttons, so that it
/// can be closed.
class ForwardTarget : public Component {
public:
    static ForwardTarget& Create(Node& parent, Button& button);
    /// Whether a lesson waits for this button to be pressed.
    [[nodiscard]] static bool PointsAt(const Button& button);

    [[nodiscard]] Button* Target() const { return m_target; }

    void LateUpdate() override;
    void OnDisable() override { ReleaseButtons(); }

    /// One of the two runs, once. The button is lost when it goes away or stays unusable.
    Action onPressed, onLost;

    /// A button put to sleep, greyed so that it does not look as if it could be pressed, with the state that it goes
    /// back to.
    struct Silenced {
        Ref<Button> button;
        bool wiredEnabled, onClickEnabled;
        float greyness;
    };

private:
    void HoldButtons();
    void ReleaseButtons();
    /// The list that holds the target stands still, with the target in sight below the coach's strip, until the lesson
    /// goes on: a drag would carry it under the strip or out of sight.
    void HoldList(ScrollView& list);
    void ReleaseList();
    /// The target's badge calls to it as the ring does, and its corner would stand on the ring's line: it waits,
    /// drawn off, while the ring is shown.
    void HideBadge(bool hidden);
    void Follow();
    void Finish(const Action& outcome);

    Ref<Button> m_target;
    Ref<Node> m_pointer, m_spotlight, m_hand;
    std::vector<Silenced> m_silenced;
    Ref<ScrollView> m_heldList;
    Ref<Text> m_hiddenBadge;
    bool m_listVertical = false, m_listHorizontal = false;
    /// The canvases that were there when the lesson came to its target.
    std::vector<Ref<Canvas>> m_present;
    float m_unusableSeconds = 0;
};

} // namespace QovGameLogic

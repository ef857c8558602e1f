#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
}

namespace QovGameLogic {

/// Makes the player press one button of the screen below: puts it in a spotlight, points at it, and silences all the
/// others until it is pressed or this goes away.
class ForwardTarget : public Component {
public:
    static ForwardTarget& Create(Node& parent, Button& button);

    [[nodiscard]] Button* Target() const { return m_target; }

    void LateUpdate() override;
    void OnDisable() override { HandleButtons(true); }

    /// One of the two runs, once. The button is lost when it goes away or stays unusable.
    Action onPressed, onLost;

private:
    struct Silenced {
        Ref<Button> button;
        bool wiredEnabled, onClickEnabled;
    };

    void HandleButtons(bool callState);
    void Follow();
    void Finish(const Action& outcome);

    Ref<Button> m_target;
    Ref<Node> m_pointer, m_spotlight, m_hand;
    std::vector<Silenced> m_silenced;
    float m_unusableSeconds = 0;
};

} // namespace QovGameLogic

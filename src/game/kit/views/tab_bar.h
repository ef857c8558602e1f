#pragma once

#include "game/prelude.h"

#include "game/kit/views/styled_button.h"

namespace QovGameLogic::kit {

/// Buttons of which one is the chosen one: tabs, or the navigation bar.
class TabBar : public Component {
public:
    void Update() override;

    [[nodiscard]] int Selected() const { return m_selected; }
    /// An index that names no button chooses none.
    void Select(int index, Notify notify = Notify::Yes);
    /// The index at which the highlight is seen as it glides to the chosen button.
    [[nodiscard]] float Highlight() const { return m_highlight; }

    std::vector<Ref<StyledButton>> buttons;
    /// When the choice changes.
    Event<int> onSelected;
    /// Gives a button its chosen or its plain look.
    std::function<void(StyledButton&, bool chosen)> restyle;

private:
    int m_selected = -1;
    float m_highlight = 0;
};

} // namespace QovGameLogic::kit

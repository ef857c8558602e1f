#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic::kit {

/// A thin bar along the foot of a list that scrolls sideways, as long and as far along as the part of the list in
/// view, shown while more of the list lies to its right: a strip that rests on whole tiles gives no other sign that it
/// runs on.
class ShowsMoreBeside : public Layout {
public:
    void Start() override;
    void Arrange() override;

    /// Between the bar and the list's foot, inside the list's padding.
    static constexpr float Inset = 2;
    static constexpr float Height = 7;
    static constexpr float Shortest = 48;

private:
    Ref<ScrollView> m_view;
    Ref<Node> m_bar;
};

} // namespace QovGameLogic::kit

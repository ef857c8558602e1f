#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"
#include "game/kit/views/plated_text.h"

namespace QovGameLogic::kit {

inline constexpr float ModalMargin = 56, BannerHeight = 100, ActionsHeight = 116;

/// Fits a modal's panel around its title, body and buttons.
class ModalLayout : public Layout {
public:
    void Arrange() override;

    Ref<PlatedText> title;
    Ref<Node> body, actions;
    /// How far below the middle of its room the panel stands, for a window that keeps clear of a bar above it and
    /// takes the room that the bar leaves below.
    float lowered = 0;

private:
    [[nodiscard]] int ShownButtons() const;
    /// How far down the panel moves out of the way of a strip marked `WindowsGiveWay`.
    [[nodiscard]] float GiveWay() const;
};

} // namespace QovGameLogic::kit

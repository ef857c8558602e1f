#pragma once

#include "game/prelude.h"

#include "engine/paint/area.h"
#include "engine/paint/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

namespace QovGameLogic::kit {

/// The look of an input field: its text or its hint, and the caret.
class InputView : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) override;
    [[nodiscard]] std::string ShownText() const override;

    Ref<InputField> field;
    std::string hintKey;

private:
    void PaintCaret(Painter& painter, Area room, const TextStyle& style) const;
};

} // namespace QovGameLogic::kit

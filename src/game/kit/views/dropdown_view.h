#pragma once

#include "game/prelude.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"

namespace QovGameLogic::kit {

/// The look of a drop-down, and the list that it opens on a canvas of its own.
class DropdownView : public Graphic {
public:
    void OnDisable() override { Close(); }

    void Paint(Painter& painter, Vec2 size) override;
    [[nodiscard]] std::string ShownText() const override { return dropdown ? dropdown->Caption() : ""; }

    void Open();

    Ref<nd::Dropdown> dropdown;

private:
    static constexpr float OptionHeight = 88;

    /// Below the field, or above it where there is more room.
    [[nodiscard]] Placement ListPlace() const;
    void AddOption(Node& list, int index);
    void Choose(int index);
    void Close();

    Ref<Node> m_sheet;
};

} // namespace QovGameLogic::kit

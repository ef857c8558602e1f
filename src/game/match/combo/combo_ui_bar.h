#pragma once

#include "game/prelude.h"

#include <vector>

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// One segment of the combo bar.
struct ComboUIBarItem {
    enum class ComboUIBarItemStates { Empty, Fill, PowerUpGlowing };
    ComboUIBarItemStates BarState = ComboUIBarItemStates::Empty;
};

/// The column of segments, which fills from the bottom and drains from the top.
class ComboUIBar : public Graphic {
public:
    void InstantiateBars(int count) { m_barItens.assign(count, {}); }
    /// Fills that many empty items, or as many as there are.
    void AddItens(int bars);
    /// Empties the last items.
    void RemoveBars(int bars);
    void RemoveAll() { RemoveBars(static_cast<int>(m_barItens.size())); }
    /// Makes every item glow.
    void HandleCombo();
    [[nodiscard]] int FilledCount() const;
    [[nodiscard]] bool isFull() const { return FilledCount() == static_cast<int>(m_barItens.size()); }

    void Paint(Painter& painter, Vec2 size) override;

private:
    std::vector<ComboUIBarItem> m_barItens;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Gives the height that the day's goals leave on a taller screen to the season's track, whose strip of prizes it
/// draws larger, so that the screen leaves no empty band below the goals. Once the strip is as large as it grows, the
/// goals' rows take a share of what is left, up to `largestRow` each. What stands below the track moves down by as much
/// as the track grows, and by half of what is still left, so that the goals stand in the middle of the room below the
/// track rather than over a band of nothing.
class SeasonFit : public Layout {
public:
    void Arrange() override;

    Ref<Node> track, prizes;
    /// Runs from `goalsTop` to the bottom; its list's content is as tall as its rows.
    Ref<Node> goals, goalRows;
    /// What stands between the track and the goals, moved down with them.
    std::vector<Ref<Node>> between;
    float trackTop = 0, trackHeight = 0, goalsTop = 0;
    /// The strip's height, how far it stands above the track's bottom and in from its sides, at no growth.
    float prizesHeight = 0, prizesBottom = 0, prizesInset = 0;
    /// Below the goals' rows.
    float goalsTail = 0;
    /// The goals' rows, children of `goalRows` by this name, as laid out and at most.
    std::string rowName;
    float rowHeight = 0, largestRow = 0;

private:
    /// What the goals leave below them with the track and the rows as they are laid out.
    [[nodiscard]] float Spare(const std::vector<Node*>& rows) const;

    float m_moved = 0;
};

} // namespace QovGameLogic

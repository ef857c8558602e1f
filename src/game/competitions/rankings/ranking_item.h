#pragma once

#include "game/prelude.h"
#include "protocol/leaderboard.h"

namespace nd {
class Image;
class Shape;
class Text;
} // namespace nd

namespace QovGameLogic {

/// One row of a leaderboard. A tap opens that player's profile.
class RankingItem : public Component {
public:
    static RankingItem& Create(Node& list);

    void Initialize(const protocol::LeaderboardEntry& entry, bool isPlayer);
    void OnPointerClick();

    bool IsPlayer = false;
    /// From 1.
    int Position = 0;

protected:
    /// Builds the row's parts under `list`, with a component of this class or a subclass.
    static RankingItem& Build(Node& list, RankingItem& (*add)(Node& row));

    Ref<Text> m_playerScore, m_playerName, m_playerLevel;

private:
    Ref<Image> m_playerImage;
    Ref<Text> m_playerPosition;
    Ref<Shape> m_bgImage;
    Ref<Node> m_firstPlace;
    protocol::LeaderboardEntry m_entry;
};

} // namespace QovGameLogic

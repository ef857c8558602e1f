#pragma once

#include "game/prelude.h"
#include "protocol/leaderboard.h"

#include <array>

namespace nd {
class ScrollView;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class TabBar;
}

/// The leaderboards. Each tab loads once for each opening.
class AppRanking : public Component {
public:
    /// Any but `Full` is the number of the only tab that is offered.
    enum class RankingStyle { Full = -1, Score, Victory, Trophies, Champion };

    static constexpr const char* SceneName = "RankingScreen";
    static constexpr int TabCount = 4;

    /// Both explain themselves when there is no connection.
    static void Show(RankingStyle style);
    static void Show(int tab);
    static void Close();

    void Start() override;
    void OnDestroy() override;
    void OnRankingClick(int tab);

    struct Board {
        /// The trophies have a panel but no list.
        Ref<Node> panel;
        Ref<ScrollView> scroll;
        /// Turns in the empty board while its rows are on their way.
        Ref<Node> loading;
        /// Says in the empty board that its rows could not be fetched, until the link's alert says more.
        Ref<Node> failed;
        bool requested = false;
        /// From 1, when the player is among the rows.
        std::optional<int> playerPosition;
        /// The rows of the board's first places, over the player's own row that may follow them.
        int placesShown = 0;
    };

    std::array<Board, TabCount> boards;
    Ref<kit::TabBar> m_buttons;
    Ref<Text> m_yourPlaceText;

private:
    void BuildRows(int tab, const std::vector<protocol::LeaderboardEntry>& entries);
    void AddRow(int tab, const protocol::LeaderboardEntry& entry);
    void ShowPlayer(int tab);
    void ShowPlace();
    Routine ScrollToPlayer(int tab);

    static inline int m_rankToInitialize = 0;
    static inline const StartState m_rankToInitializeAtStart{m_rankToInitialize};
    static inline RankingStyle m_rankingStyle = RankingStyle::Full;
    static inline const StartState m_rankingStyleAtStart{m_rankingStyle};
    int m_tab = 0;
};

} // namespace QovGameLogic

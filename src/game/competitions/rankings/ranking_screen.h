#pragma once

#include "game/prelude.h"
#include "protocol/leaderboard.h"

namespace QovGameLogic {

namespace kit {
class TabBar;
}

/// The best single runs: of the week, of all time, and among friends.
class RankingScreen : public Component {
public:
    static constexpr const char* SceneName = "Ranking";
    /// The panels, in the order of their tabs.
    static constexpr const char* Weekly = "ModalWeekly";
    static constexpr const char* AllTime = "ModalAll";
    static constexpr const char* Friends = "ModalSocialNetwork";
    static inline std::string initialScreen = AllTime;
    static inline const StartState initialScreenAtStart{initialScreen};

    static void Show();
    static void CloseRankingScreen();

    void Start() override;
    void ToggleScreen(const std::string& screen);
    void LoadWeekly();
    void LoadAll();
    /// Also asks a player who is not on the social network to log in.
    void LoadSocialNetwork();

    std::vector<Ref<Node>> screens;
    Ref<kit::TabBar> tabs;
    /// The rows' containers.
    Ref<Node> weeklyScrollView, allScrollView, socialNetworkScrollView;

private:
    using Entries = std::vector<protocol::LeaderboardEntry>;

    /// The callback that fills `container` with a board. With a statistic, a player below the rows shown gets a row of
    /// their own at the end.
    static std::function<void(const Entries&, bool error)> BuildScreen(Node& container,
                                                                       std::string ownPlaceStatistic = {});
};

} // namespace QovGameLogic

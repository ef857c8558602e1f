#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

#include "engine/paint/shape_style.h"
#include "game/modes/challenges/challenge.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Image;
class ScrollView;
class Shape;
class Text;
} // namespace nd

namespace QovGameLogic {

/// One player's column of the results: picture, name, score, and the tricks of the run with their grades.
class GameStatusTricksBehaviour : public Component {
public:
    void UpdateInfo(const std::string& playername, int score);
    /// Takes the name, score, picture, grades and card levels from `side`. The column must be active.
    void UpdateInfo(TrickList tricks, const PlayerChallenge& side, bool winner, float startDelay);
    void SetActive(bool active) { node().SetActive(active); }
    void EnableAutoScroll() { StartRoutine(Scrolling()); }
    /// Keeps the winner's star back while it would stand over the figure behind the results, and shows it after.
    void HoldStar(bool hold);
    /// The star that marks this column as the winner's, shown or held back, or nothing for the other column.
    [[nodiscard]] const Node* WinnersStar() const { return m_winner ? m_winnerStar.Get() : nullptr; }
    void Update() override;

    Ref<Node> m_gridLayout;
    /// Seconds between two cards; with none they all come at once.
    float cardShowDelay = 0.2f;
    Ref<Node> m_winnerStar;
    Ref<Shape> m_background;
    ShapeStyle winnerBg, lossBg;
    Ref<Node> m_playerInfoPanel;
    Ref<Image> m_playerImage;
    Ref<Text> m_playerName, m_playerPoint;
    /// Whether `m_scrollToFollow` moves with this column's own list.
    bool m_followScroll = true;
    Ref<ScrollView> m_scroll;
    Ref<ScrollView> m_scrollToFollow;
    /// List heights a second.
    float AutoScrollingSpeed = 0.2f;
    /// From the top of one row to the top of the next; the list comes to rest on whole rows. None when 0.
    float rowStep = 0;

private:
    /// On one line where it reads whole there, else on two, broken at the space that balances them.
    void ShowName(const std::string& name);
    void LoadPicture(const std::string& url);
    Routine ShowCards(TrickList tricks, std::vector<int> tricksLevel, float startDelay);
    void InstantieTrick(TrickPtr trick, int tricksLevel);
    void scrollRectCallBack(Vec2 pos);
    Routine Scrolling();
    [[nodiscard]] static float Offset(const ScrollView& view);
    [[nodiscard]] static float Range(const ScrollView& view);
    [[nodiscard]] float WholeRowNear(const ScrollView& view, float offset) const;
    static void GlideToward(ScrollView& view, float rest);
    void RestOnWholeRow();
    void FadeCutRows();

    std::vector<int> m_mementos;
    /// The next grade to show, counted over all cards.
    int m_mentoIndex = 0;
    bool m_isFilling = false;
    bool m_autoScrolling = false;
    bool m_winner = false, m_starHeld = false;
    /// Until this column's list reports the move that the other column gave it.
    bool m_movedByTheOther = false;
    /// Where the name stands on one line, and how far apart a text's lines stand, as the column was built.
    std::optional<Placement> m_oneLineName;
    float m_nameSpacing = 0;
};

} // namespace QovGameLogic

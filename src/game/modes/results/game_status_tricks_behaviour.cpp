#include "game/modes/results/game_status_tricks_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "game/backend/web_service.h"
#include "game/kit/balanced_lines.h"
#include "game/kit/views/motion.h"
#include "game/match/hud/ui_controller.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/results/game_status_card_info.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// Positions closer than this count as one, or two columns that follow each other would never come to rest.
constexpr float SamePosition = 0.002f;
/// How quickly a list that has come to rest between two rows glides to the nearer one, as a share a second.
constexpr float SnapSpeed = 12;
/// A column's name may shrink this far, and a longer one is cut, so that it reads on a small phone.
constexpr float SmallestName = 26;
/// A name on two lines stands this much higher than on one, in a box this tall between the column's border and the
/// score's figures, its lines closer than a sentence's: a name's letters seldom reach below the line.
constexpr float TwoLinesRise = 8, TwoLinesHeight = 56, TwoLinesSpacing = 0.95f;

} // namespace

void GameStatusTricksBehaviour::UpdateInfo(const std::string& playername, int score) {
    ShowName(playername);
    m_playerPoint->SetText(LocalizedDigits(score));
    m_playerInfoPanel->SetActive(true);
}

void GameStatusTricksBehaviour::ShowName(const std::string& name) {
    Text& text = *m_playerName;
    Node& node = text.node();
    if (!m_oneLineName) m_oneLineName = node.GetPlacement(), m_nameSpacing = text.style.lineHeight;
    node.SetPlacement(*m_oneLineName);
    text.style.lineHeight = m_nameSpacing;
    const kit::NameLines lines = kit::OnOneOrTwoLines(name, text.style, node.Size().x, SmallestName, SmallestName);
    if (lines.twoLines) {
        Placement twoLines = *m_oneLineName;
        twoLines.position.y += TwoLinesRise;
        twoLines.size.y = TwoLinesHeight;
        node.SetPlacement(twoLines);
        text.style.lineHeight = TwoLinesSpacing;
    }
    text.SetText(lines.text);
}

void GameStatusTricksBehaviour::UpdateInfo(TrickList tricks, const PlayerChallenge& side, bool winner,
                                           float startDelay) {
    m_scroll->onScrolled.Add(this, Bind(this, &GameStatusTricksBehaviour::scrollRectCallBack));
    // Once the frame's scrolling and layout are done, so that a row fades where it is drawn.
    Application::FrameEnded().Add(this, Bind(this, &GameStatusTricksBehaviour::FadeCutRows));
    LoadPicture(side.avatar);
    UpdateInfo(side.name, side.score);
    m_background->style = winner ? winnerBg : lossBg;
    m_winner = winner;
    HoldStar(m_starHeld);
    m_mementos = side.mementos;
    StartRoutine(ShowCards(std::move(tricks), side.tricklevel, startDelay));
}

void GameStatusTricksBehaviour::HoldStar(bool hold) {
    // Held back, it has waited long enough: it bursts in at once.
    if (std::exchange(m_starHeld, hold) && !hold) kit::Enter(*m_winnerStar, kit::Entrance::Burst);
    m_winnerStar->SetActive(m_winner && !hold);
}

void GameStatusTricksBehaviour::LoadPicture(const std::string& url) {
    // The address is another player's word, and an absolute path is none of ours.
    if (url.empty() || url.starts_with('/')) return;
    const std::string address = UIController::FixAvatarURL(url);
    if (address.empty()) return;
    WebService::Instance()->GetSprite(address, Guard(this, [this](const WebService::SpriteResult& result) {
                                          if (result.Succeeded()) m_playerImage->sprite = result.Data;
                                      }));
}

Routine GameStatusTricksBehaviour::ShowCards(TrickList tricks, std::vector<int> tricksLevel, float startDelay) {
    m_isFilling = true;
    if (startDelay > 0) co_await Seconds(startDelay);
    for (size_t i = 0; i < tricks.size(); ++i) {
        InstantieTrick(tricks[i], i < tricksLevel.size() ? tricksLevel[i] : 0);
        if (cardShowDelay > 0) co_await Seconds(cardShowDelay);
    }
    m_isFilling = false;
}

void GameStatusTricksBehaviour::InstantieTrick(TrickPtr trick, int tricksLevel) {
    if (trick->actor == ActorList::Renholt) {
        trick = std::make_shared<TrickData>(*trick);
        trick->actor = ActorList::Hulmar;
    }
    GameStatusCardInfo& card = GameStatusCardInfo::CreateRow(*m_gridLayout);
    card.SetData(trick, tricksLevel);
    for (int movement = 0; movement < std::ssize(trick->movementList); ++movement, ++m_mentoIndex) {
        if (m_mentoIndex >= std::ssize(m_mementos)) continue;
        card.SetTrickCardMovementResult(movement, static_cast<BallHitRange>(m_mementos[m_mentoIndex]));
    }
}

/// The other column's list moves with this one's. A move that the other column gave this list is not handed back: it
/// reports a frame late, and would put back a step that the other list has taken since, every other frame.
void GameStatusTricksBehaviour::scrollRectCallBack(Vec2 pos) {
    if (std::exchange(m_movedByTheOther, false) || !m_followScroll || !m_scrollToFollow) return;
    if (std::abs(m_scrollToFollow->VerticalPosition() - Clamp01(pos.y)) > SamePosition) {
        if (auto* other = m_scrollToFollow->node().GetInParents<GameStatusTricksBehaviour>())
            other->m_movedByTheOther = true;
        m_scrollToFollow->SetVerticalPosition(pos.y);
    }
}

void GameStatusTricksBehaviour::Update() {
    if (!m_isFilling && !m_autoScrolling && !m_scroll->IsMoving()) RestOnWholeRow();
}

/// While a list moves its rows pass the view's edges: one that the edge cuts fades as it leaves or comes in, so that
/// the cut reads as the list's motion, and every row's place holds a row meanwhile.
void GameStatusTricksBehaviour::FadeCutRows() {
    const Bounds2 view = m_scroll->node().WorldBounds();
    for (Node* row : m_gridLayout->Children()) {
        const Bounds2 box = row->WorldBounds();
        const float height = box.max.y - box.min.y;
        if (height <= 0) continue;
        const float shown = std::clamp(std::min(box.max.y, view.max.y) - std::max(box.min.y, view.min.y), 0.0f, height);
        row->GetOrAdd<Group>().alpha = shown / height;
    }
}

/// How far from its top the list shows, in points, and how far it can go.
float GameStatusTricksBehaviour::Offset(const ScrollView& view) {
    return (1 - view.VerticalPosition()) * Range(view);
}

float GameStatusTricksBehaviour::Range(const ScrollView& view) {
    return std::max(view.content->Size().y - view.node().Size().y, 0.0f);
}

/// The whole row nearest to `offset`, or the list's end.
float GameStatusTricksBehaviour::WholeRowNear(const ScrollView& view, float offset) const {
    return std::min(std::round(offset / rowStep) * rowStep, Range(view));
}

/// Glides the view a step toward `rest`, the way a list that comes to rest would, and lands on it when near.
void GameStatusTricksBehaviour::GlideToward(ScrollView& view, float rest) {
    const float range = Range(view), offset = Offset(view);
    if (range <= 0 || std::abs(rest - offset) < SamePosition * range) return;
    const float step = std::clamp(SnapSpeed * Time::Delta(), 0.0f, 1.0f);
    const float next = std::abs(rest - offset) < 1 ? rest : offset + (rest - offset) * step;
    view.SetVerticalPosition(1 - next / range);
}

/// A drag lets go anywhere, and a row cut by either edge of the view reads as a fault of the screen.
void GameStatusTricksBehaviour::RestOnWholeRow() {
    if (rowStep <= 0 || Range(*m_scroll) <= 0) return;
    GlideToward(*m_scroll, WholeRowNear(*m_scroll, Offset(*m_scroll)));
}

/// From the top to the end at the pace of `AutoScrollingSpeed`, a whole row at a time: the list rests on whole rows and
/// glides from one to the next as the pace passes halfway. A drag takes the list over.
Routine GameStatusTricksBehaviour::Scrolling() {
    co_await Until([this] { return !m_isFilling && m_scrollToFollow->VerticalPosition() > 0; });
    ScrollView& view = *m_scrollToFollow;
    // The column that the list scrolls in would otherwise rest it where it stands.
    GameStatusTricksBehaviour* const followed = view.node().GetInParents<GameStatusTricksBehaviour>();
    const auto scrolling = [this, followed](bool on) {
        m_autoScrolling = on;
        if (followed) followed->m_autoScrolling = on;
    };
    scrolling(true);
    for (float paced = view.VerticalPosition(); paced > 0 && !view.IsMoving() && !m_scroll->IsMoving();) {
        co_await NextFrame();
        paced = std::max(paced - AutoScrollingSpeed * Time::Delta(), 0.0f);
        const float offset = (1 - paced) * Range(view);
        if (rowStep <= 0) {
            view.SetVerticalPosition(paced);
        } else {
            GlideToward(view, WholeRowNear(view, offset));
        }
    }
    scrolling(false);
}

} // namespace QovGameLogic

#include "game/modes/results/game_status_tricks_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "game/backend/web_service.h"
#include "game/kit/cut_to_fit.h"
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
/// The share of a row that the view must show before the row shows at all; it is wholly clear only when whole.
constexpr float LeastShownShare = 0.9f;
/// A column's name may shrink this far, and a longer one is cut, so that it reads on a small phone.
constexpr float SmallestName = 26;

} // namespace

void GameStatusTricksBehaviour::UpdateInfo(const std::string& playername, int score) {
    m_playerName->SetText(kit::CutToFit(playername, m_playerName->style, m_playerName->node().Size().x, SmallestName));
    m_playerPoint->SetText(LocalizedDigits(score));
    m_playerInfoPanel->SetActive(true);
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

void GameStatusTricksBehaviour::scrollRectCallBack(Vec2 pos) {
    if (!m_followScroll || !m_scrollToFollow) return;
    if (std::abs(m_scrollToFollow->VerticalPosition() - Clamp01(pos.y)) > SamePosition) {
        m_scrollToFollow->SetVerticalPosition(pos.y);
    }
}

void GameStatusTricksBehaviour::Update() {
    if (!m_isFilling && !m_autoScrolling && !m_scroll->IsMoving()) RestOnWholeRow();
}

/// While a list moves its rows pass the view's edges: one that the edge cuts fades away rather than show in part.
void GameStatusTricksBehaviour::FadeCutRows() {
    const Bounds2 view = m_scroll->node().WorldBounds();
    for (Node* row : m_gridLayout->Children()) {
        const Bounds2 box = row->WorldBounds();
        const float height = box.max.y - box.min.y;
        if (height <= 0) continue;
        const float shown = std::clamp(std::min(box.max.y, view.max.y) - std::max(box.min.y, view.min.y), 0.0f, height);
        const float share = shown / height;
        row->GetOrAdd<Group>().alpha = std::clamp((share - LeastShownShare) / (1 - LeastShownShare), 0.0f, 1.0f);
    }
}

/// A drag lets go anywhere, and a row cut by either edge of the view reads as a fault of the screen.
void GameStatusTricksBehaviour::RestOnWholeRow() {
    const float range = m_scroll->content->Size().y - m_scroll->node().Size().y;
    if (rowStep <= 0 || range <= 0) return;
    const float offset = (1 - m_scroll->VerticalPosition()) * range;
    const float rest = std::min(std::round(offset / rowStep) * rowStep, range);
    if (std::abs(rest - offset) < SamePosition * range) return;
    // Glides there rather than jumps, the way a list that comes to rest would.
    const float step = std::clamp(SnapSpeed * Time::Delta(), 0.0f, 1.0f);
    const float next = std::abs(rest - offset) < 1 ? rest : offset + (rest - offset) * step;
    m_scroll->SetVerticalPosition(1 - next / range);
}

Routine GameStatusTricksBehaviour::Scrolling() {
    co_await Until([this] { return !m_isFilling && m_scrollToFollow->VerticalPosition() > 0; });
    m_autoScrolling = true;
    // Counted here, because a list that fits its view always reports that it is at the top.
    for (float position = m_scrollToFollow->VerticalPosition(); position > 0;) {
        co_await NextFrame();
        position = std::min(position, m_scrollToFollow->VerticalPosition()) - AutoScrollingSpeed * Time::Delta();
        m_scrollToFollow->SetVerticalPosition(std::max(position, 0.0f));
    }
    m_autoScrolling = false;
}

} // namespace QovGameLogic

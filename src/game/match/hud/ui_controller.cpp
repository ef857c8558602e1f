/*
 * Feeds the match's state into the HUD nodes that the scene builder has put in its fields: score,
 * badges, trick cards, tap buttons and the panel for an opponent's replay. Callers reach it
 * through instance(), which Wake sets, and it reads the mode, the tricks and the replay flag from
 * the current match. The trick cards work as a two-place queue, in which the next card of one
 * update becomes the current card of the following one. Most of the nodes are used without a null
 * test, so the HUD must be built first.
 */
#include "game/match/hud/ui_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/stack_layout.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/match/hud/button_feedback.h"
#include "game/match/hud/ingame_card_info.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

Ref<UIController> _instance;
const StartState instanceAtStart{_instance};

// Dereferences the instance unchecked, so its callers need a running match.
BaseGameController& Match() {
    return *GameManager::Instance();
}

// True for Spectacle as well as Champion. These modes show the combo badges and hide the trick
// cards.
bool isValidForChampion() {
    return Match().currentMode == GameMode::Champion || Match().currentMode == GameMode::Spectacle;
}

} // namespace

UIController* UIController::instance() {
    return _instance;
}

// Gives the lowest world y that the score block covers, or nothing while there is no HUD or the
// score is hidden. The combo tag hangs below the digits, so it counts only while it is visible.
std::optional<float> UIController::ScoreFoot() {
    const UIController* hud = instance();
    if (!hud || !hud->inGameScore || !hud->inGameScore->IsActiveInHierarchy()) return std::nullopt;
    float foot = hud->inGameScore->WorldBounds().min.y;
    if (const Text* tag = hud->inGameComboBonusText.Get(); tag && tag->node().IsActiveInHierarchy())
        foot = std::min(foot, tag->node().WorldBounds().min.y);
    return foot;
}

void UIController::Wake() {
    _instance = this;
}

std::string UIController::FixAvatarURL(const std::string& path) {
    const std::string lower = ToLower(path);
    // The lower-case copy serves the test alone; the address is returned as it came, since letter
    // case can matter in its path.
    if (lower.starts_with("http://") || lower.starts_with("https://")) return path;
    // Older records carry the whole path of the packaged folder on the sender's device.
    constexpr std::string_view Packaged = "StreamingAssets";
    // For example, "/data/StreamingAssets/Avatars/a.png" is cut to "/Avatars/a.png" here and loses
    // its leading slash at the return. A path without the folder's name is kept whole.
    const size_t folder = path.find(Packaged);
    const std::string inside = folder == std::string::npos ? path : path.substr(folder + Packaged.size());
    const std::vector<std::string> steps = Split(inside, '/');
    // Whole steps are compared, so "a..b.png" passes while "../a.png" gives an empty result, as
    // does a colon or a backslash anywhere.
    const bool leaves =
        std::find(steps.begin(), steps.end(), "..") != steps.end() || inside.find_first_of(":\\") != std::string::npos;
    // With nothing but slashes, or no text at all, the search returns npos; the min brings it down
    // to the size, so substr yields an empty string instead of throwing.
    return leaves ? "" : inside.substr(std::min(inside.find_first_not_of('/'), inside.size()));
}

void UIController::ShowScore(int score, int combo) {
    const std::string digits = LocalizedDigits(score);
    // Compared before the new text is set, so the digits bump only when they change. The combo tag
    // below bumps on every call.
    if (digits != inGameScoreText->GetText()) kit::Bump(inGameScoreText->node());
    inGameScoreText->SetText(digits);
    inGameComboBonusText->SetText(Localized("MatchCombo", combo));
    inGameComboBonusText->node().SetActive(combo > 0);
    kit::Bump(inGameComboBonusText->node());
}

void UIController::ShowMovmentsAndCombo() {
    const bool lesson = Scenes::IsLoaded("Tutorial");
    inGameMovmentCountDownImage->SetActive(!lesson);
    GamePerfectComboBadge->node().SetActive(!lesson && isValidForChampion());
    GameComboBadge->node().SetActive(!lesson && isValidForChampion());
}

void UIController::UpdateMovmentCountDownText(int howMany) {
    inGameMovmentCountDown->SetText(ToText(howMany));
}

void UIController::ShowEarnedBadges(int resultsOrder) {
    // Down from the top bar, where the headline of the results now lies.
    constexpr Vec2 ClearOfHeadline{0, -290};
    for (ComboBadge* badge : {GamePerfectComboBadge.Get(), GameComboBadge.Get()}) {
        badge->node().SetActive(badge->activeState);
        // The shift is added to where the badge stands, so a second call would lower it by another
        // 290.
        badge->node().SetAnchoredPosition(badge->node().AnchoredPosition() + ClearOfHeadline);
        badge->ShowBadgeLabel();
        // The results' celebration throws its confetti over all of the match's screen: the names of what was earned
        // are read under the headline, and stand in front of it as the headline does.
        badge->node().GetOrAdd<Canvas>().order = resultsOrder + 1;
    }
}

void UIController::HidePauseButton() {
    pauseButton->SetActive(false);
    inGameMovmentCountDownImage->SetActive(false);
}

IngameCardInfo& UIController::CreateTrickCard(const TrickData& trick) {
    return IngameCardInfo::Create(*cardListRoot, trick);
}

// With three tricks, index 0 fades in card 0 and places card 1 as next; index 1 slides card 0 out,
// moves card 1 up and creates card 2; index 2 moves card 2 up and adds no next. The waiting card
// was made for the previous index plus one, so the index must advance by one between calls.
void UIController::UpdateTrickCards() {
    if (!GameSettings::user || Match().isReplay) return;
    const TrickList& tricks = Match().trickList;
    const auto index = static_cast<size_t>(Match().currentTrickIndex);
    if (currentCard) currentCard->SlideOut();
    // Clears nextCard as it takes it over, so that past the last trick no card is left to be
    // promoted twice.
    currentCard = std::exchange(nextCard, nullptr);
    if (currentCard) {
        currentCard->SlideUp();
    } else if (index < tricks.size()) {
        currentCard = CreateTrickCard(*tricks[index]);
        currentCard->FadeIn();
    }
    if (index + 1 >= tricks.size()) return;
    nextCard = CreateTrickCard(*tricks[index + 1]);
    nextCard->FadeInNext();
}

void UIController::ShowHideTrickCards(bool show) {
    const BaseGameController& match = Match();
    if (match.isReplay) inGameMovmentCountDownImage->SetActive(false);
    const bool playersCards = GameSettings::user && match.currentTrick && !match.currentTrick->deactiveToPlayer &&
                              !GameAppDirector::isLevelUpChalange() && !isValidForChampion();
    cardListRoot->SetActive(show && !match.isReplay && playersCards);
}

void UIController::SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) {
    if (currentCard) currentCard->SetTrickCardMovementResult(movIndex, ballHitRange);
}

void UIController::showFeedbackButton(bool show) {
    if (Match().isReplay) return;
    m_leftButton->Active(show);
    m_rightButton->Active(show);
}

// Shows both buttons again, except in a replay; their highlight stays as it was.
void UIController::resetButtonColors() {
    showFeedbackButton(true);
}

void UIController::LeftTapHighlight(bool active) {
    m_leftButton->HighLightButton(active);
}

void UIController::RightTapHighlight(bool active) {
    m_rightButton->HighLightButton(active);
}

void UIController::ShakeTapButtons() {
    m_leftButton->Shake();
    m_rightButton->Shake();
}

void UIController::SetupPreGameReplayUI(const std::string& where, TrickList cards, std::vector<int> opponentCardLevels,
                                        const std::string& name, const std::string& score, bool showCards) {
    cardListRoot->SetActive(false);
    locationText->SetText(where);
    userNameText->SetText(name);
    userScoreText->SetText(score);
    cardInfoPanel->SetActive(showCards);
    if (showCards) ShowOpponentCards(std::move(cards), std::move(opponentCardLevels));
}

/// The player's own cards of the opponent's tricks, coloured by whether they are ahead of the opponent's or behind.
void UIController::ShowOpponentCards(TrickList cards, std::vector<int> levels) {
    const auto star =
        std::find_if(cards.begin(), cards.end(), [](const TrickPtr& trick) { return trick->type == TrickType::Star; });
    // Levels run parallel to cards, so the star trick's entry must leave both lists or later
    // levels would be compared with the wrong cards. The index is taken before the erase that
    // invalidates the iterator, and checked because levels may be the shorter list.
    if (star != cards.end()) {
        if (const auto index = star - cards.begin(); index < std::ssize(levels)) levels.erase(levels.begin() + index);
        cards.erase(star);
    }
    const float spacing = cardInfoPanel->Get<StackLayout>()->style.spacing;
    // At least 1, so that an empty list does not divide by zero below.
    const float shown = static_cast<float>(std::max<size_t>(cards.size(), 1));
    // A row 1000 wide with spacing 4 and 8 cards leaves (1000 - 28) / 8 = 121.5 for each; fewer
    // cards get more, up to OpponentNameRoom.
    const float width = std::min(OpponentNameRoom, (cardInfoPanel->Size().x - spacing * (shown - 1)) / shown);
    for (size_t slot = 0; slot < cardList.size(); ++slot) {
        kit::CardView& card = *cardList[slot];
        Node& column = *card.node().Parent();
        column.SetActive(slot < cards.size());
        column.SetSize({width, column.Size().y});
        if (slot >= cards.size()) continue;
        const int level = ShownLevel(*cards[slot]);
        ShowTrickOnCard(card, *cards[slot], level);
        cardNameList[slot]->SetText(TitleOf(*cards[slot]));
        // Levels are compared only if the lists match in length. Against an opponent's 3, a 5
        // turns Volt and a 2 turns Pink, while an equal level keeps its colour.
        if (levels.size() == cards.size() && level != levels[slot])
            card.level->SetPlateColor(level > levels[slot] ? kit::Volt : kit::Pink);
    }
}

void UIController::SetupPreGameReplayUIAvatar(SpritePtr sprite) {
    avatarImage->sprite = std::move(sprite);
}

void UIController::ShowSkipButton() {
    if (BaseGameController::isTutorial) inGameScore->SetActive(true);
    if (skipButton) {
        skipButton->node().SetActive(true);
        skipButton->interactable = true;
    }
    // Set directly, because showFeedbackButton returns early in a replay and would leave them
    // showing.
    m_leftButton->Active(false);
    m_rightButton->Active(false);
    pauseButton->SetActive(false);
}

void UIController::HideSkipButton() {
    // Destroyed rather than hidden, so a later ShowSkipButton cannot bring it back.
    if (skipButton) skipButton->node().Destroy();
}

void UIController::InstantiateText(const std::string& text, Color color, std::optional<Vec2> position) {
    constexpr float Seconds = 0.8f;
    if (!m_showPerfectFeedback) return;
    Node& label = kit::Title(*gameUIRoot,
                             {.name = "FloatingText", .place = Place::Centre(600, 110), .text = text, .color = color})
                      .node();
    // Must come before the tween, which reads the anchored position to work out where the rise of
    // 120 ends.
    if (position) label.SetPosition({*position, 0});
    Tween::MoveAnchored(label, label.AnchoredPosition() + Vec2{0, 120}, Seconds).With(Ease::OutCubic);
    Fade(label, 0, Seconds).With(Ease::InCubic);
    label.DestroyAfter(Seconds);
}

void UIController::ShowStates(GameState state, InputState input) {
    // The debug texts start hidden, and then no strings are made for them.
    if (!currentStateText->node().IsActiveInHierarchy()) return;
    currentStateText->SetText(EnumName(state));
    currentInputStateText->SetText(EnumName(input));
}

void UIController::ShowCountdown(float timeLeft) {
    if (debugText->node().IsActiveInHierarchy()) debugText->SetText(ToText(timeLeft, "F2"));
}

} // namespace QovGameLogic

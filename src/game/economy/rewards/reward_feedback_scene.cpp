/*
 * Builds the reward screen's node tree and hands its parts to `AppRewardFeedback`, which drives
 * them from then on. The canvas holds the page with its buttons and, beside it, the list of
 * collected copies and their landing points. The order of building matters: the screen component
 * comes first because the buttons bind their clicks to it, and the stage comes before the details
 * because these hang from the stage's own node.
 */
#include "game/app/widgets/count_down_button.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/economy/rewards/collected_rewards.h"
#include "game/economy/rewards/reward_button.h"
#include "game/economy/rewards/reward_stage.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

/// How long the double-coins video rests after one on the results screen.
constexpr int VideoRestMinutes = 2;

void BuildDoubleCoinsButton(AppRewardFeedback& screen, Node& parent) {
    auto& button = kit::VideoButton(parent, {.name = "DoubleCoinsButton", .place = Place::Top(1104, 560, 120)});
    auto& offer = button.node().Add<RewardButton>();
    // Clicks go through `RewardButton`, so that `UpdateButton` can change the action without
    // wiring the button again.
    button.wired.Add(&offer, Bind(offer, &RewardButton::OnClick));
    offer.m_text = button.label;
    offer.m_adsImage = button.icon->node();
    offer.m_imageToEnable =
        kit::Tag(button.node(), {.name = "Bonus", .place = Place::TopRight(-30, -30, 190, 56), .key = "RewardBonus"})
            .node();
    screen.m_rewardCustomButton = offer;

    auto& rest = button.node().Add<CountDownButton>();
    rest.Key = "Ads";
    rest.MinutesToReset = VideoRestMinutes;
    rest.m_countDownText =
        kit::Tag(button.node(), {.name = "Rest", .place = Place::Bottom(-40, 240, 56), .color = kit::Night});
    rest.DisableObject = rest.m_countDownText->node();
    // Starts hidden, and `UpdateButton` can only hide it again: showing it for a page of coins is
    // left to the caller.
    button.node().SetActive(false);
}

/// Under the prize, its buttons keep above the open bag's handle (`RewardStage::OpenBagTop`), the countdown that hangs
/// under the video's button too.
void BuildDetails(AppRewardFeedback& screen, Node& details) {
    // The stage switches this node off for a new prize and on once the prize is out, 0.56 s after
    // the start for a picture and 0.81 s for a card, so nothing here needs timing of its own.
    screen.description =
        kit::Heading(details, {.name = "Description", .place = Place::Top(316, 900, 64), .size = 50, .outlined = true});
    screen.quantity = kit::Title(details, {.name = "Quantity", .place = Place::Top(964, 900, 130), .size = 110});
    BuildDoubleCoinsButton(screen, details);
    screen.m_equipButton = kit::Button(details, {.name = "EquipButton",
                                                 .place = Place::Top(1156, 480, 96),
                                                 .key = "RewardEquip",
                                                 .icon = "cards",
                                                 .onClick = Bind(screen, &AppRewardFeedback::OnCardClick)})
                               .node();
}

void BuildNextButton(AppRewardFeedback& screen, Node& parent) {
    // It fills the page, so a tap need not hit the caption. The caption is its child, and comes
    // and goes with it.
    screen.nextButton = parent.AddChild("NextButton", Place::Fill());
    screen.nextButton->Add<Button>().wired.Add(&screen, Bind(screen, &AppRewardFeedback::OnClickNext));
    screen.hint = kit::Heading(*screen.nextButton, {.name = "Hint",
                                                    .place = Place::Bottom(66, 900, 70),
                                                    .text = Localized("RewardTapToOpen"),
                                                    .size = 52,
                                                    .outlined = true});
    kit::Pulse(screen.hint->node(), 0.05f);
}

void BuildFrame(AppRewardFeedback& screen, Node& page) {
    // Half of a taller screen's extra room lies above the title and half below it, which keeps the title nearer the
    // show than the top of a tall screen would.
    constexpr float TitleTop = 170, TitleHeight = 140;
    // The title's middle lies 170 + 70 = 240 points under the drawn top, here measured from the
    // centre: with 400 points added to the screen's height, it stands 200 lower.
    const Placement title = Place::Centre(0, TitleTop + TitleHeight / 2 - ScreenHeight / 2, 980, TitleHeight);
    screen.title = kit::Hero(page, {.name = "Title", .place = title, .size = 112});
    kit::Enter(screen.title->node(), kit::Entrance::Drop);

    // Groups the counter and the skip button, so both can be hidden at once while the title and
    // the done button, which hang from the page, stay.
    Node& content = page.AddChild("Content", Place::Fill());
    screen.rewardScreenContent = content;
    screen.prizeCounter =
        kit::Amount(
            content,
            {.name = "Counter", .place = Place::TopLeft(kit::Margin, 58, 190, 80), .icon = "cards", .plated = true})
            .amount;
    AddBackKey(kit::SecondaryButton(content, {.name = "SkipButton",
                                              .place = Place::TopRight(kit::Margin, 50, 220, 100),
                                              .key = "RewardSkip",
                                              .sound = "",
                                              .onClick = Bind(screen, &AppRewardFeedback::OnClickSkip)}));

    auto& done = kit::Button(page, {.name = "DoneButton",
                                    .place = Place::Bottom(44, 480, 124),
                                    .key = "RewardDone",
                                    .onClick = Bind(screen, &AppRewardFeedback::RemoveFeedbackScreen)});
    AddBackKey(done);
    screen.m_doneButton = done.node();
    done.node().SetActive(false);
}

void BuildRewardFeedback(Scene& scene) {
    Node& canvas = kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = kit::Order::Reveal});
    auto& screen = canvas.Add<AppRewardFeedback>();
    canvas.Add<kit::TakesTurns>();
    // Stays while the copies fly over the screen below.
    kit::Blocker(canvas);

    Node& page = canvas.AddChild("Page", Place::Fill());
    screen.feedbackScreen = page;
    kit::Enter(page, kit::Entrance::Fade);
    kit::Scenery(page, kit::Backdrop::Reveal);
    BuildNextButton(screen, page);
    screen.stage = RewardStage::Build(page);
    BuildDetails(screen, *screen.stage->details);
    BuildFrame(screen, page);

    // Below the title, and clear of the bag, which stands on the screen's foot.
    constexpr float ListTop = 320, BagGap = 40;
    const float listBottom = RewardStage::OpenBagTop - BagGap;
    // `Place::Bottom` counts up from the foot, hence the subtraction. `CollectedRewards::Show`
    // shrinks its rows to fit this height. The node hangs from the canvas, so hiding the page
    // leaves the copies in sight.
    screen.rewardList =
        canvas.AddChild("RewardList", Place::Bottom(ScreenHeight - listBottom, 1080, listBottom - ListTop))
            .Add<CollectedRewards>();
    // The status bar's coins, and the navigation bar's tricks.
    screen.rewardList->coinsPositionReference = canvas.AddChild("CoinsTarget", Place::TopLeft(510, 95, 0, 0));
    // Both targets have no size, as `LandingOf` reads only their position.
    screen.rewardList->cardsPositionReference = canvas.AddChild("CardsTarget", Place::BottomLeft(324, 90, 0, 0));
}

// The builder is local to this file, so this registration is what makes it reachable, under the
// name in `SceneName`.
const SceneRegistration registration{AppRewardFeedback::SceneName, BuildRewardFeedback};

} // namespace
} // namespace QovGameLogic

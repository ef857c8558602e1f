/*
 * Builds the row of a daily goal and paints it from a TaskData. Create lays out the nodes and
 * stores the sprites that the row may need; Initialize then chooses among them for one goal, and
 * ShowRewarded takes the highlight away once the prize is given. The progress bar and the check
 * share the right side of the row, and Completed decides which of them is active. GrantBag uses no
 * row: it asks the backend for a bag and shows what was in it.
 */
#include "game/competitions/daily_goals/task_data_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

namespace {

constexpr float RowHeight = TaskDataUI::RowHeight;
constexpr float IconSide = 96;
// The bar stops short of the right end only by the room of the check that replaces it.
constexpr float BarLeft = 140, BarRight = 140, BarBottom = 22, BarHeight = 46;

} // namespace

TaskDataUI& TaskDataUI::Create(Node& parent) {
    const WakeBarrier barrier;
    Shape& background = kit::ListRow(parent, {.name = "TaskRow", .place = Place::Size(0, RowHeight)});
    Node& row = background.node();
    auto& ui = row.Add<TaskDataUI>();
    ui.taskBG = background;

    ui.coinIcon = kit::CoinSprite();
    ui.gemIcon = kit::GemSprite();
    ui.silverBagIcon = Sprites::Load("Bags/silver");
    ui.iconImage = kit::Picture(
        row,
        {.name = "PrizeIcon", .place = Place::Left(24, IconSide, IconSide), .sprite = Sprites::Load("Bags/dailyGoal")});
    // The name and its bar keep a row's height in the middle of a row that a tall screen lets grow, as the prize's
    // picture and the check beside them do.
    Node& words = row.AddChild("Words", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, RowHeight}});
    ui.tName =
        kit::Label(words, {.name = "Title", .place = Place::TopLeft(140, 18, 640, 56), .align = TextAlign::Left});

    // The top inset is what the bar's height leaves over: 150 - 22 - 46 = 82, which is 8 below the
    // title's lower edge at 18 + 56 = 74.
    Node& progress =
        words.AddChild("Progress", Place::Fill(BarLeft, RowHeight - BarBottom - BarHeight, BarRight, BarBottom));
    ui.rewardProgressContent = progress;
    ui.FillBar = kit::Bar(progress, {.name = "FillBar", .place = Place::Fill(), .tone = kit::Tone::Gem, .count = " "});
    ui.FillBar->glides = false;
    ui.QuantityText = ui.FillBar->count;

    // The check has a parent of its own, and it is this parent that Initialize switches on and
    // off.
    Node& checkParent = row.AddChild("Done", Place::Right(28, 96, 96));
    ui.checkBoxOff = kit::IconSprite("checkbox-blank-circle-outline");
    ui.checkBoxOn = kit::IconSprite("check-circle");
    ui.checkBox = kit::Icon(checkParent,
                            {.name = "CheckBox", .place = Place::Fill(), .icon = "check-circle", .color = kit::Volt});
    return ui;
}

// May be called again on the same row for another goal, since texts, bar, check and background are
// set for either state. Only the prize's icon can stay from before, when ShowPrizeIcon finds no
// match.
void TaskDataUI::Initialize(const TaskData& task) {
    checkBox->sprite = task.Completed ? checkBoxOn : checkBoxOff;
    tName->SetText(Localized(task.Name));
    identifier = task.Name;
    rewarded = task.Rewarded;

    QuantityText->SetText(Format("{0} / {1}", task.CurrentQuantityToCompletion, task.QuantityToComplete));
    // The cast keeps the fraction: 3 of 4 fills 0.75, where whole numbers would give 0. A target
    // of zero or less shows a full bar instead of dividing by it.
    FillBar->fillAmount = task.QuantityToComplete > 0
                              ? static_cast<float>(task.CurrentQuantityToCompletion) / task.QuantityToComplete
                              : 1.0f;
    checkBox->node().Parent()->SetActive(task.Completed);
    FillBar->node().SetActive(!task.Completed);
    // Only a goal that is finished and still owes its prize stands out.
    taskBG->style = kit::RowStyle(task.Completed && !task.Rewarded);
    rewardProgressContent->SetActive(!task.Completed);
    ShowPrizeIcon(task.RewardId);
}

// Changes only the flag and the background, so it suits a row that Initialize has already shown as
// completed.
void TaskDataUI::ShowRewarded() {
    rewarded = true;
    taskBG->style = kit::RowStyle(false);
}

void TaskDataUI::ShowPrizeIcon(int rewardId) {
    const Json& table = GameSettings::Config("dailyGoalPrizeTable");
    // A place outside the table, or a table that is not an array, leaves the icon as it is. So
    // does a reward of a type not named below, or a bag other than silver.
    if (!table.IsArray() || rewardId < 0 || rewardId >= static_cast<int>(table.Size())) return;
    const Json& reward = table[rewardId]["reward"];
    const std::string type = reward["type"].AsString();
    if (type == "coin") iconImage->sprite = coinIcon;
    if (type == "gem") iconImage->sprite = gemIcon;
    if (type == "bag" && reward["bagType"].AsString() == "silver") iconImage->sprite = silverBagIcon;
}

void TaskDataUI::GrantBag(const std::string& bag, Action successCallback, Action errorCallback) {
    // The name and both callbacks are captured by value, so the reply does not depend on the
    // caller's variables still being there.
    BackendController::Call(protocol::functions::GrantTrainingLoot,
                            [bag, successCallback, errorCallback](const protocol::PaidBag* reply) {
                                // No reply means failure: nothing is shown, and only the error
                                // callback runs, if there is one.
                                if (!reply) {
                                    if (errorCallback) errorCallback();
                                    return;
                                }
                                LootboxController::instance()->ShowPrizes(
                                    *reply, LootboxController::GetTitleByType(bag), LootBoxInfo::Common(bag),
                                    [] { ProfileView::Refresh(); }, false, true);
                                if (successCallback) successCallback();
                            },
                            {.trainingType = bag});
}

} // namespace QovGameLogic

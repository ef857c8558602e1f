#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "game/competitions/daily_goals/task_data.h"

namespace nd {
class Image;
class Shape;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class BarView;
}

/// One row of today's goals.
class TaskDataUI : public Component {
public:
    static constexpr const char* TemplatePath = "UI/DailyChallenge/TaskPrefab";
    /// Of a row in a list with no room to spare.
    static constexpr float RowHeight = 150;

    /// The row's template.
    static TaskDataUI& Create(Node& parent);

    void Initialize(const TaskData& task);
    /// The background of a goal whose prize has been given.
    void ShowRewarded();
    /// A bag on the spot. Nothing offers it: the prize of a goal is its season point.
    static void GrantBag(const std::string& bag, Action successCallback, Action errorCallback);

    bool rewarded = false;
    std::string identifier;

    Ref<Image> checkBox;
    SpritePtr checkBoxOff, checkBoxOn;
    Ref<Text> tName;
    Ref<Node> rewardProgressContent;
    Ref<Text> QuantityText;
    Ref<kit::BarView> FillBar;
    Ref<Shape> taskBG;
    Ref<Image> iconImage;
    SpritePtr coinIcon, gemIcon, silverBagIcon;

private:
    void ShowPrizeIcon(int rewardId);
};

} // namespace QovGameLogic

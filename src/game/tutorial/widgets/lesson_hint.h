#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A hand that invites a tap on whatever leads to a lesson, until that lesson has been played. It blocks nothing.
class LessonHint : public Component {
public:
    /// `leadsThere` tells whether a tap on `target` would start the lesson now.
    static void AddIfUnplayed(Node& target, std::string lesson, std::function<bool()> leadsThere);

    void Update() override;

private:
    std::string m_lesson;
    std::function<bool()> m_leadsThere;
    Ref<Node> m_hand;
};

} // namespace QovGameLogic

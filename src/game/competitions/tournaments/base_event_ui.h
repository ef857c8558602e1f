#pragma once

#include "game/prelude.h"
#include "protocol/rewards.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class CountdownUI;

/// The card of a timed event: a title, a picture, a countdown and prizes.
class BaseEventUI : public Component {
public:
    /// Also removes the prizes.
    void Initialize(const std::string& title);
    void UpdateTimer(const std::string& time);
    void IntantiatePrize(const std::string& text, protocol::RewardsTypes prize);

    Ref<Text> m_titleText;
    Ref<CountdownUI> m_countDown;
    Ref<Node> m_prizeGrid;
    Ref<Image> m_eventImage;
};

} // namespace QovGameLogic

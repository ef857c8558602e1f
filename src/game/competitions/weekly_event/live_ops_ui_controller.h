#pragma once

#include "game/prelude.h"

#include "game/competitions/weekly_event/live_ops_progression.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic::LiveOps {

class LiveOpsItemBehaviour;

/// The weekly event's screen: the week's star, the score so far, the time left and a tile for each prize.
class LiveOpsUIController : public Component {
public:
    void Start() override;

    Ref<Text> m_titleTxt, m_currentScoreTxt, m_timeRemaingTxt;
    Ref<Image> leftImg, rightImg;
    /// Makes one prize tile.
    std::function<LiveOpsItemBehaviour&(Node& parent)> itemTemplate;
    Ref<Node> container;

    std::optional<LiveOpsProgression> currentLiveOpsProgression;
};

} // namespace QovGameLogic::LiveOps

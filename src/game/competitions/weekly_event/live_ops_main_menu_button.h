#pragma once

#include "game/prelude.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic::LiveOps {

/// The main menu's way into the weekly event. It stays invisible until the event has loaded.
class LiveOpsMainMenuButton : public Component {
public:
    /// The button, in a column of the menu's side buttons.
    static LiveOpsMainMenuButton& Create(Node& column);

    void Start() override;
    void FixedUpdate() override;
    void OnClick();

    Ref<Image> actorImage;
    /// Shown while a prize waits to be claimed.
    Ref<Node> notificationImage;
    Ref<Text> endingTxt;

private:
    Routine WaitForProgress();
    /// The week's star, whose picture changes when the next week takes the place of one that has ended.
    void ShowStar();
    void SetVisible(bool visible);

    bool m_shown = false;
    std::string m_starPicture;
};

} // namespace QovGameLogic::LiveOps

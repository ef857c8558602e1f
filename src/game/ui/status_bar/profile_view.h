#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class PlayerProfileView;

/// The status bar over the menus: who the player is, and what they have.
class ProfileView : public Component {
public:
    static constexpr const char* SceneName = "PlayerStatus";

    // These three do nothing when no status bar is loaded.
    /// To be called after every change of a balance or the profile.
    static void Refresh();
    static void ToggleVisible(bool visibility);
    static void ToggleStore(bool canaccess);
    /// The lowest edge of the bar's plate and wallets, in screen points from the bottom, while the bar shows.
    [[nodiscard]] static std::optional<float> ShownBottom();

    /// Where rewards fly to. Each carries its counter's text.
    static inline Ref<Node> coinsTranform, gemsTranform, xpTransform;
    static inline const StartState coinsTranformAtStart{coinsTranform};
    static inline const StartState gemsTranformAtStart{gemsTranform};
    static inline const StartState xpTransformAtStart{xpTransform};
    static inline Ref<PlayerProfileView> staticPlayerProfileView;
    static inline const StartState staticPlayerProfileViewAtStart{staticPlayerProfileView};

    void UpdateData();
    void Start() override;

    Ref<Text> coins, gems, xp;
    Ref<Image> portrait;
    Ref<Button> storeCoins, storeGems;
    Ref<Node> PlayerStatusBar;
    /// Shows the name, the level and the experience.
    Ref<PlayerProfileView> playerProfileView;
    std::vector<Ref<Node>> objectsToHideOnPremium;

private:
    std::string m_portraitLook;
};

} // namespace QovGameLogic

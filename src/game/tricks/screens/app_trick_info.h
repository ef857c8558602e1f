#pragma once
#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class CardInfo;
namespace kit {
class StyledButton;
}

/// The panel that shows one card in full and upgrades it.
class AppTrickInfo : public Component {
public:
    static constexpr const char* SceneName = "TrickInfo";

    static inline bool openned = false;
    static inline const StartState opennedAtStart{openned};
    /// These outlive the panel's scene, so that it can be opened again after a star's challenge.
    static inline CardPtr card;
    static inline const StartState cardAtStart{card};
    static inline Ref<CardInfo> cardView;
    static inline const StartState cardViewAtStart{cardView};
    static inline bool _isDeck = false;
    static inline const StartState _isDeckAtStart{_isDeck};
    static inline Action OnCloseClick;
    static inline const StartState OnCloseClickAtStart{OnCloseClick};

    /// `view` is the widget that was tapped; it may be null.
    static void OpenTrickInfo(CardPtr shown, CardInfo* view, bool isDeck, Action onClose);
    /// Opens it again for the stored card.
    static void OpenTrickInfo();
    static void CloseTrickInfo();

    void OnClickClose() { CloseTrickInfo(); }
    void OnClickUpgrade();
    /// A star's card is raised by winning a challenge, and paid for only then.
    void UpgradeCrackCard();
    void HandleModalNeedCoins();
    void HandleModalXPNeed();
    void HandleFirstTutorial();

    void Start() override;
    void OnDestroy() override;

    Ref<Text> title, type;
    /// The points now, at the next level, and the difference.
    Ref<Text> m_baseScoreText, m_nextScoreText, m_nextScoreSumText;
    /// Holds what is said of the next level.
    Ref<Node> nextLevel;
    Ref<CardInfo> m_cardInfo;

    Ref<Node> xpBar;
    Ref<Text> evolution;
    Ref<Image> evolutionBar;
    /// Stands in for the copies of a star's card.
    Ref<Node> starHint;

    Ref<kit::StyledButton> upgradeBTN, upgradeCrackCardBTN;
    /// Stands in for the buttons at the top level.
    Ref<Node> topLevelNotice;
    Ref<Node> upgradeAnimation;

private:
    void Fill();
    void ShowNames();
    void ShowPoints();
    void ShowCopies();
    void OfferStarChallenge();
    void OfferUpgrade();
    /// A blocked button is grey, but answers with the reason.
    void Offer(kit::StyledButton& button, bool blocked, void (AppTrickInfo::*handler)());

    void RequestUpgrade(int price);
    void ReadBackUpgrade();
    /// Mirrors an upgrade that was granted, whether or not the panel is still there.
    void ApplyUpgrade(const CardPtr& upgraded, int price);
    void Celebrate();
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
} // namespace nd

namespace QovGameLogic {

class LoginRewardItem;

/// The calendar of a seven-day run, from the title data "loginRewardPrizes_v2". It hides the status bar while it is
/// open.
class LoginRewardController : public Component {
public:
    static constexpr const char* SceneName = "LoginRewardScreen";
    /// Today's place in the run, from 0.
    static inline int daySpan = 0;
    static inline const StartState daySpanAtStart{daySpan};

    /// Counts today's reward as claimed, then asks for it.
    void Claim();
    /// Only a calendar that could be filled can be claimed from.
    void SetupClaimButton(Action claimFunction);
    /// The reward stays due, and is offered when the menu next opens.
    static void Close() { Scenes::Unload(SceneName); }

    void Start() override;
    void OnDestroy() override;

    /// The first day first.
    std::vector<Ref<LoginRewardItem>> itemList;
    Ref<Button> claimButton;

private:
    Json m_today;
};

} // namespace QovGameLogic

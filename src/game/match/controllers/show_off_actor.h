#pragma once

#include "game/prelude.h"

#include <functional>

#include "game/match/controllers/base_game_controller.h"

namespace QovGameLogic {

/// A star demonstrates some tricks: a replay without input, pause button or grades.
class ShowOffActor final : public BaseGameController {
public:
    struct ShowOffStruct {
        ActorList Actor = ActorList::Default;
        /// Trick ids.
        std::vector<int> TrickList;
        std::vector<int> Mementos;
        /// Runs once, when the ball has come to rest at the end.
        std::function<void()> callback;
        /// The location; the club's stadium when empty.
        std::string SceneName;
    };

    static constexpr const char* SCENE_NAME = "GameScene";

    static void Show(ShowOffStruct showOffStruct, LoadMode loadsceneMode);
    static void Hide();

    void Start() override;
    void OnDisable() override;
    void HitFeedback(BallHitRange, int) override {}

private:
    void HandleShowingTournament();

    Actor HandleCurrentActor() override;
    void InstantiateActorAndGenerateMementosShowingChallenge() override;
    std::string GetCurrentScenario() override;
    void LoadScenario(const std::string& scenario) override { LoadLocation(scenario); }
    void GetCurrentCardModel() override { UseCardOfLevel(1); }
    void HandleLastSettingsOnStart() override;
    void FinishedState() override;

    ShowOffStruct m_myShowOff;
    Ref<Node> m_caption;
};

} // namespace QovGameLogic

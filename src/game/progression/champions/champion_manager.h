#pragma once

#include "game/prelude.h"

#include "game/progression/champions/champion_stage.h"

namespace QovGameLogic {

/// The campaign of the champions map: its stages, the player's saves, and the challenge being played.
class ChampionManager {
public:
    static constexpr const char* CHAMPION_TRICK_PATH = "Offline/Champion/{0}";
    static constexpr const char* CHAMPION_STAGE_PATH = "Offline/ChampionStage";
    static constexpr const char* CHAMPION_SAVE_PATH = "CS";

    /// They stay current after the match, until another challenge starts.
    static inline ChampionStagePtr ChampionStage;
    static inline const StartState ChampionStageAtStart{ChampionStage};
    static inline ChampionTrickPtr ChampionTrick;
    static inline const StartState ChampionTrickAtStart{ChampionTrick};
    static inline int currentChampionChallenge = 0;
    static inline const StartState currentChampionChallengeAtStart{currentChampionChallenge};

    [[nodiscard]] static const ChampionStages& GetAllStages();
    /// How many challenges there are.
    [[nodiscard]] static int GetAllTricks();
    /// Each star's cheapest stage.
    [[nodiscard]] static ChampionStages GetPreWorldFilter(const ChampionStages& stages);
    /// From the cheapest up.
    [[nodiscard]] static ChampionStages GetAllStagesByActor(const ChampionStages& stages, ActorList actor);

    /// Makes that challenge and its stage current.
    static void SelectChallenge(int id);
    /// Selects the next challenge by the number of wins, or calls back true when there is none left.
    static void GetMyState(const std::function<void(bool allPlayed)>& callback);
    /// Plays the challenge's lesson first, if it is due. `caller` must outlive the screen.
    static void StartChampionChallenge(ChampionTrickPtr trick, ChampionStagePtr stage, Component* caller);
    /// Launches the current challenge's match.
    static void StartChapionChallenge();
    /// Whether the lesson now running leads on to the current challenge.
    [[nodiscard]] static bool IsATutorialFromChampion() { return m_awaitsLesson; }
    /// After a stage's last challenge, the map.
    static void PlayNextChallenge(Component* caller);
    /// The current challenge's tricks, played by its star.
    [[nodiscard]] static TrickList GetTricks();

    [[nodiscard]] static ChampionSaves LoadState();
    static void PlayerWin(int pointsGain);
    /// The name of this edition's leaderboard.
    [[nodiscard]] static std::string GetCorrectStatistic();
    /// For developers: three stars everywhere, without telling the leaderboard.
    static void TestSave();

private:
    static void Select(ChampionTrickPtr trick, ChampionStagePtr stage);
    static void SaveChampionState(const ChampionSaves& saves);

    static inline bool m_awaitsLesson = false;
    static inline const StartState m_awaitsLessonAtStart{m_awaitsLesson};
};

} // namespace QovGameLogic

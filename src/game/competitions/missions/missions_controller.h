#pragma once

#include "game/prelude.h"

#include "game/competitions/missions/game_mission.h"

namespace QovGameLogic {

/// A list of missions from the file "Config/Missions", shown three at a time in the boxes "missionBox1" to
/// "missionBox3" of whichever scene is loaded, with a counter and a banner for each one done. It keeps nothing between
/// runs, and only the scene's own controls drive it.
class MissionsController : public Component {
public:
    static constexpr int BoxCount = 3;
    static constexpr const char* FilePath = "Config/Missions.xml";

    /// By id, and the ids in the file's order.
    static inline std::map<std::string, GameMission> achievements;
    static inline const StartState achievementsAtStart{achievements};
    static inline std::vector<std::string> achievementsNames;
    static inline const StartState achievementsNamesAtStart{achievementsNames};

    /// Found among the loaded scenes on first use, and kept across scene changes. Null when there is none.
    static MissionsController* instance();

    void SetAchievements();
    void SetAchievementsInMissionBox();
    void SetModalInfo(Node& window, const GameMission& achiev);
    void CallAchievement(const std::string& id, int value, bool quantitative);
    /// Places the banner.
    void MoveMissionScreen(Vec2 value);
    void CheckMissions();

    void Wake() override;

    Ref<Node> achivModal;

private:
    static inline Ref<MissionsController> m_instance;
    static inline const StartState m_instanceAtStart{m_instance};

    /// The showing missions in file order, at most three.
    static std::vector<GameMission*> Showing();
    Routine AnimateBox(Node& box, float delay);
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "game/progression/champions/map/champions_map_button.h"
#include "game/progression/champions/map/in_out_animator.h"

namespace QovGameLogic {

/// The map's third page: a stage's challenges as a climb over the rooftops, with its star on the one to win next.
class ChampionStageBehaviour : public Component {
public:
    static ChampionStageBehaviour& Create(Node& parent, std::string name);

    void Initialize(const ChampionStagePtr& stage, const ChampionSaves& saves);
    void InAnimation() { animator->CrossFade("In", InOutBlendSeconds); }
    void OutAnimation() { animator->CrossFade("Out", InOutBlendSeconds); }

    /// The towers and all that stands on them, which the map raises into view.
    Ref<Node> skyline;
    /// The standing star.
    Ref<Node> playerPosition;

private:
    void AddButtons(const ChampionStagePtr& stage, const ChampionSaves& saves);
    void AddStar(const ChampionStage& stage, std::size_t slot);
    void AddSummary(const ChampionStage& stage, const ChampionSaves& saves);
    void AddPlayPanel(const ChampionStage& stage, std::size_t slot);

    std::vector<Ref<ChampionsMapButton>> m_championButtons;
    std::vector<Rooftops::Look> m_towers;
    Ref<Text> m_cityName;
    Ref<Animator> animator;
};

} // namespace QovGameLogic

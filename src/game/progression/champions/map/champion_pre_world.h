#pragma once

#include "game/prelude.h"

#include "game/progression/champions/map/base_champion_new_ui.h"

namespace QovGameLogic {

/// A star on the map's first page. It leads to the star's stages even while they are all locked.
class ChampionPreWorld : public BaseChampionNewUI {
public:
    /// The position in the list picks the colours and the star's pose.
    static ChampionPreWorld& Create(Node& list, std::string name, int position);

private:
    void PreInitialize(const ChampionStage& stage, int stars) override;
    void HandleBlockedButton() override;

    Ref<Image> m_actorRealImage;
    Ref<Text> m_actorName;
    int m_position = 0;
};

} // namespace QovGameLogic

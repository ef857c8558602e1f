#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/champions/map/base_champion_ui.h"

namespace QovGameLogic {

/// A compact entry that shows a stage's star and location together, for a list of all stages.
class ChampionWorldButton : public BaseChampionUI {
public:
    Ref<Image> m_actorImage, m_locationImage, m_actorFlag;
    Ref<Text> m_locationText, m_actorName, m_starsNeedText;
    bool m_isBlocked = false;

private:
    void PreInitialize(const ChampionStage& stage, int stars) override;
    void HandleBlockedButton() override;
    void UpdateLocationText() override;

    std::string m_locationKey, m_locationName;
};

} // namespace QovGameLogic

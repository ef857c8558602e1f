#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/champions/map/base_champion_ui.h"

namespace QovGameLogic {

/// An entry with the star's face, which shows the stars that it asks for while it is locked.
class BaseChampionNewUI : public BaseChampionUI {
public:
    using StageCallback = std::function<void(const ChampionStagePtr&)>;

    using BaseChampionUI::Initialize;
    void Initialize(const ChampionStagePtr& stage, int playerStars, StageCallback callback);

protected:
    [[nodiscard]] static bool IsOpen(const ChampionStage& stage, int playerStars);

    void PreInitialize(const ChampionStage& stage, int stars) override;
    void HandleUnlockedButton() override { ShowLock(false); }
    void HandleBlockedButton() override { ShowLock(true); }

    /// Darkens the entry and names its price in stars, while it is locked.
    void AddVeil();
    void AddLockPlate(const Placement& place);

    Ref<Image> m_actorImage;
    Ref<Text> m_starsNeedText;
    std::vector<Ref<Node>> m_lockedObjects, m_unlockedObjects;

private:
    void ShowLock(bool locked);
};

} // namespace QovGameLogic

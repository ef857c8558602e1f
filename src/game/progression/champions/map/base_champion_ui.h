#pragma once

#include "game/prelude.h"

#include "game/progression/champions/champion_stage.h"

namespace QovGameLogic {

/// An entry of the map's lists. It stands for one stage, and is open or locked for as long as it lives.
class BaseChampionUI : public Component {
public:
    void Initialize(const ChampionStage& stage, int stars, int index, std::function<void(int)> onClickCallback,
                    bool forceUnlock);
    /// The entry's click.
    void PlayChallenge();

protected:
    virtual void PreInitialize(const ChampionStage& stage, int stars) = 0;
    virtual void HandleUnlockedButton() {}
    virtual void HandleBlockedButton() {}
    /// Also after each change of language.
    virtual void UpdateLocationText() {}

private:
    std::function<void(int)> m_clickCallback;
    int m_index = 0;
};

} // namespace QovGameLogic

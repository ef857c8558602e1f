#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

/// Counts how much has been played, which decides the banners that the menu may show.
class PrizeBannerAdsTriggers : public Component {
public:
    /// Never null: made on first use, and kept across scenes.
    static PrizeBannerAdsTriggers* instance() { return &FindOrCreate<PrizeBannerAdsTriggers>("_PrizeTriggers"); }

    [[nodiscard]] static bool IsThisIDTriggered(int id);
    /// The triggered banner of the highest priority; of equals, the first.
    [[nodiscard]] static std::optional<BannerPrize> GetAvaiblePrizeOrdened(const std::vector<BannerPrize>& prizes);

    void StartMatch();
    void EndMatch();
    void IncrementGamesPlayed();
    /// Today's, but 0 until a game has been finished in this run.
    [[nodiscard]] int GetTotalGamesPlayed() const { return m_totalGamesPlayed; }
    /// Seconds in matches, in this run.
    [[nodiscard]] float GetTotalTimePlayed() const { return m_totalGamePlayTime; }
    void ResetGamesPlayed() { StoreGamesPlayed(0); }
    void ResetTimePlayed() { m_totalGamePlayTime = 0; }

private:
    Routine TimeMatch();
    void StoreGamesPlayed(int count);

    int m_totalGamesPlayed = 0;
    float m_totalGamePlayTime = 0;
    float m_currentMatchPlayTime = 0;
    RoutineHandle m_timing;
};

} // namespace QovGameLogic

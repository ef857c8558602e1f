#pragma once

/// The names of the statistics. Each has a leaderboard.
namespace nd::service::Statistics {

constexpr const char* Level = "Level";
constexpr const char* TotalScore = "TotalScore";
constexpr const char* TotalVictories = "TotalVictories";
/// The best single score. The weekly board is emptied every Monday.
constexpr const char* AllTimeBest = "All-Time Distance";
constexpr const char* WeeklyBest = "Weekly Distance";
/// The sum of the best scores on the champions map, in the ordinary and the spectacle edition.
constexpr const char* Champions = "champions";
constexpr const char* SpectacleChampions = "champions_ott";

} // namespace nd::service::Statistics

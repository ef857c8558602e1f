/*
 * Checks the rules by which competitions are listed, ranked, paid and labelled, on data built in
 * the tests themselves. The tournament tests pass hand-made records to the listing, the ranking
 * and the ticket model, and compare the resulting order. The text tests depend on the current
 * language, which is shared state: each sets it before its first expectation and leaves English
 * behind.
 */
#include "game/competitions/rankings/ranking_item.h"
#include "game/competitions/ticket_tournaments/tournament_models.h"
#include "game/competitions/tournaments/tournament_listing.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/competitions/widgets/cup_name.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

using protocol::PlayerTournament;
using protocol::TournamentStatus;
using testing::ElementsAre;

Tournament::TournamentModel Live(std::string id, float least, float most, bool finished = false) {
    Tournament::TournamentModel tournament;
    tournament._id.oid = std::move(id);
    tournament.min_player_reputation = least;
    tournament.max_player_reputation = most;
    if (finished) tournament.status = TournamentStatus::Finished;
    return tournament;
}

TEST(LiveTournamentList, IsOrderedByStateAndThenByReputation) {
    // With a reputation of 100 both ends of a range count as inside: 100-200 and 0-100 can be
    // joined, 101-200 cannot. The last four are finished, and of these just the one with an
    // unclaimed reward stays listed.
    const Tournament::TournamentManager::Tournaments all{
        Live("too high", 101, 200),    Live("lower end", 100, 200),    Live("upper end", 0, 100),
        Live("lost once", 0, 5),       Live("scored", 500, 600),       Live("owed", 900, 999, true),
        Live("claimed", 0, 999, true), Live("unscored", 0, 999, true), Live("missed", 0, 999, true)};
    const Tournament::TournamentManager::Entries own{
        {.tournament_instance_id = "lost once"},
        {.tournament_instance_id = "scored", .scores = {5}},
        {.tournament_instance_id = "owed", .scores = {5}},
        {.tournament_instance_id = "claimed", .scores = {5}, .reward_claimed = true},
        {.tournament_instance_id = "unscored"}};

    std::vector<std::string> listed;
    for (const auto& item : Tournament::ListTournaments(all, own, 100)) {
        listed.push_back(Format("{}: {}", item.tournament._id.oid, item.state));
    }
    // State outranks reputation, so "scored" stays high although its 500-600 range excludes the
    // player. An entry without scores can still be joined. Among the joinable ones the lower
    // minimum leads: 0, 0, then 100.
    EXPECT_THAT(listed, ElementsAre("owed: Claim", "scored: Score", "upper end: Join", "lost once: Join",
                                    "lower end: Join", "too high: NotRep"));
}

TEST(LiveTournamentRanking, ShowsTenRowsWithThePlayerAtTheirTruePlace) {
    // Player 11 is outside the first ten, so the tenth row becomes theirs and shows place 11. A
    // viewer without a score gets the fifteen scored entries instead of ten.
    const struct {
        const char* player;
        int rows, lastPlace;
    } cases[] = {{"1", 10, 10}, {"9", 10, 10}, {"10", 10, 10}, {"11", 10, 11}, {"14", 10, 14}, {"no score", 15, 15}};

    for (const bool finished : {false, true}) {
        std::vector<PlayerTournament> entries{{.player_id = "no score"}};
        // Entries go in from worst to best, so keeping the input order would fail. Place 1 scores
        // 99, place 15 scores 85. A running tournament has no stored positions and must be ranked
        // by score.
        for (int place = 15; place >= 1; --place) {
            entries.push_back({.player_id = ToText(place), .scores = {100 - place}, .position = finished ? place : 0});
        }
        for (const auto& [player, rows, lastPlace] : cases) {
            const auto shown = Tournament::ListRanking(entries, finished, player);
            ASSERT_EQ(std::ssize(shown), rows) << player;
            EXPECT_EQ(shown.back().player_id, ToText(lastPlace)) << player;
            // Shown positions count from zero, stored ones from one: place 11 comes back as
            // position 10.
            for (const PlayerTournament& row : shown) EXPECT_EQ(ToText(row.position + 1), row.player_id) << player;
        }
    }
}

protocol::TournamentInstance TicketInstance(std::string id, TournamentStatus status) {
    protocol::TournamentInstance instance{{.xp_rewards = {10, 5}}};
    instance._id.oid = std::move(id);
    instance.tournament_id = "B";
    instance.status = status;
    return instance;
}

TEST(TicketTournamentList, PutsWhatIsOpenOnTopAndWhatIsFinishedBelow) {
    TournamentData data;
    for (const char* id : {"A", "B", "C"}) data.tournaments.emplace_back()._id.oid = id;
    data.tournamentInstances = {TicketInstance("old", TournamentStatus::Finished),
                                TicketInstance("new", TournamentStatus::InProgress)};

    std::vector<std::string> rows;
    for (const TournamentRow& row : data.Rows())
        rows.push_back((row.instance ? row.instance->_id : row.tournament._id).oid);
    // Both instances belong to B, which has no row of its own. Open rows run against the order of
    // the tournaments: C, B through "new", then A; the finished instance goes last.
    EXPECT_THAT(rows, ElementsAre("C", "new", "A", "old"));

    // Positions count from one into the two rewards, 10 and 5. Position 2 is owed the second, 3
    // lies past the end, and 0 earns nothing.
    for (const auto& [position, claimed, owed] :
         {std::tuple{0, false, 0u}, {2, false, 1u}, {2, true, 0u}, {3, false, 0u}}) {
        data.playerTournaments = {{.tournament_instance_id = "old", .position = position, .reward_claimed = claimed}};
        EXPECT_EQ(data.PendingRewards().size(), owed) << position;
    }
}

TEST(CompetitionTexts, CutTimes) {
    const DateTime now{2030, 1, 1};
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(GetTimeLeftLabel(now, now.AddMinutes(239)), "3 Horas");
    EXPECT_EQ(GetTimeLeftLabel(now, now.AddMinutes(29 * 60)), "1 Dia");
    EXPECT_EQ(GetTimeLeftLabel(now, now.AddMinutes(61)), "1 Hora");
    LocalizationManager::ChangeLanguage("en");
    // Units are cut, not rounded. -61 minutes split into -1 hour and -1 minute, and the minutes
    // part is what shows.
    for (const auto& [minutes, label] :
         {std::pair{29 * 60, "1 Day"}, {61, "1 Hour"}, {239, "3 Hours"}, {59, "59 Mins"}, {-61, "-1 Mins"}}) {
        EXPECT_EQ(GetTimeLeftLabel(now, now.AddMinutes(minutes)), label);
    }
}

TEST(CompetitionTexts, CupNamesFollowTheWordOrderOfTheLanguage) {
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(CupName("rookie", "Rookie {0}"), "Copa dos Novatos");
    EXPECT_EQ(CupName("sprint", "Sunset Sprint"), "Corrida do Pôr do Sol");
    // With no Portuguese name for this cup the given pattern stays, and just the word for {0} is
    // translated.
    EXPECT_EQ(CupName("summer", "Summer {0}"), "Summer Copa");
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(CupName("rookie", "Rookie {0}"), "Rookie Cup");
    EXPECT_EQ(CupName("summer", "Summer {0}"), "Summer Cup");
}

TEST(TournamentRules, TheTopCupsRangeHasNoCeiling) {
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(ReputationRange(300, 799), "300-799");
    EXPECT_EQ(ReputationRange(1500, 999999), "1,500+");
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(ReputationRange(1000, 1499), "1.000-1.499");
    LocalizationManager::ChangeLanguage("en");
}

} // namespace

} // namespace QovGameLogic

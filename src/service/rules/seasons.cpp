/*
 * Works out seasons by arithmetic on the clock and keeps a player's points and prizes in one
 * private ledger. A season itself is not stored: its number gives its id, dates and theme. Reads
 * go through Ledger, which drops finished seasons, and changes go through Save, which moves the
 * update mark. TryAddSeasonPoint lists a prize once the points reach it; IsSeasonPrizeDue and
 * MarkSeasonPrize then check and record the claim, without giving the prize.
 */
#include "service/rules/seasons.h"

#include "base/text.h"
#include "service/frame/calendar.h"
#include "service/frame/limits.h"

namespace nd::service {

namespace {

constexpr const char* LedgerKey = "seasons";
constexpr std::string_view IdPrefix = "season-";

struct Theme {
    std::string PrefabPath, SubTitle;
    ND_FIELDS(PrefabPath, SubTitle)
};

// The table must give at least one theme and a length above zero, because the code divides by
// both.
struct SeasonTerms {
    DateTime firstSeasonStarts;
    int days = 14;
    int pointsPerPrize = 3;
    int pointsPerDay = 4;
    std::vector<Theme> themes;
    std::vector<protocol::SeasonPrize> prizes;
    ND_FIELDS(firstSeasonStarts, days, pointsPerPrize, pointsPerDay, themes, prizes)

    [[nodiscard]] std::int64_t Length() const { return days * Day; }
    [[nodiscard]] std::int64_t FirstStart() const { return firstSeasonStarts.ToUnixMilliseconds(); }
};

/// The player's seasons, which only the service sees.
struct SeasonLedger {
    std::vector<protocol::PlayerSeason> seasons;
    /// Milliseconds since 1970, always on a whole second.
    std::int64_t lastUpdate = 0;
    ND_FIELDS(seasons, lastUpdate)
};

SeasonTerms Terms(const Context& context) {
    return FromJson<SeasonTerms>(context.data.Table("seasons"));
}

/// Counted from 0 at the first season; earlier times belong to season 0 too.
std::int64_t SeasonNumber(const SeasonTerms& terms, std::int64_t time) {
    // With 14-day seasons, a time 30 days after the first start gives 30 / 14 = 2, the third
    // season.
    return std::max<std::int64_t>(0, time - terms.FirstStart()) / terms.Length();
}

protocol::SeasonModel Season(const SeasonTerms& terms, std::int64_t number) {
    // Themes repeat in turn: with three of them, season 4 takes the theme at index 1 and is titled
    // 5.
    const Theme& theme = terms.themes[number % std::ssize(terms.themes)];
    const std::int64_t start = terms.FirstStart() + number * terms.Length();
    return {._id = {std::string(IdPrefix) + std::to_string(number)},
            .TitleName = static_cast<int>(number + 1),
            .SubTitle = theme.SubTitle,
            .PrefabPath = theme.PrefabPath,
            .StartDate = DateTime::FromUnixMilliseconds(start),
            .EndDate = DateTime::FromUnixMilliseconds(start + terms.Length()),
            .Prizes = terms.prizes};
}

std::optional<std::int64_t> ParseSeasonNumber(const std::string& seasonId) {
    if (!seasonId.starts_with(IdPrefix)) return std::nullopt;
    const std::optional<std::int64_t> number = ParseInt64(std::string_view(seasonId).substr(IdPrefix.size()));
    if (!number || *number < 0) return std::nullopt;
    return number;
}

bool HasUnclaimed(const protocol::PlayerSeason& season) {
    return std::ranges::any_of(season.Prizes, [](const auto& prize) { return !prize.IsRewarded; });
}

SeasonLedger Ledger(const Player& player) {
    SeasonLedger ledger = player.Private<SeasonLedger>(LedgerKey);
    // An ended season is kept only while it owes a prize, so that five years leave no heap behind.
    const std::string open = OpenSeason(player.Surroundings(), player.Surroundings().now)._id.oid;
    // Only this copy is trimmed; the stored ledger shrinks at the next Save. An ended season with
    // points but no prize reached goes too.
    std::erase_if(ledger.seasons, [&](const auto& season) { return season.SeasonId != open && !HasUnclaimed(season); });
    return ledger;
}

/// The game acts only on a later second, so each change moves the mark on by at least one.
void Save(Player& player, SeasonLedger& ledger) {
    const std::int64_t now = player.Surroundings().now / Second * Second;
    // With the mark at 5000 and the clock at 5400, the cut time is 5000 and would not be later, so
    // 6000 is stored. Several changes within a second can put the mark ahead of the clock.
    ledger.lastUpdate = std::max(now, ledger.lastUpdate + Second);
    player.SetPrivate(LedgerKey, ledger);
}

void ReachPrizes(const SeasonTerms& terms, protocol::PlayerSeason& season) {
    for (std::size_t index = 0; index < terms.prizes.size(); ++index) {
        const protocol::SeasonPrize& prize = terms.prizes[index];
        // At 3 points a prize, 7 points reach the first two, which need 3 and 6, but not the third
        // at 9.
        const bool reached = season.Points >= terms.pointsPerPrize * static_cast<int>(index + 1);
        // A listed prize is left alone, claimed or not, so that a later point cannot make it
        // claimable again. Prize ids must therefore differ within the track.
        const bool listed =
            std::ranges::find(season.Prizes, prize.Id, &protocol::PlayerSeasonReward::Id) != season.Prizes.end();
        if (reached && !listed) season.Prizes.push_back({.Id = prize.Id, .Reward = prize.Reward});
    }
}

} // namespace

protocol::SeasonModel OpenSeason(const Context& context, std::int64_t time) {
    const SeasonTerms terms = Terms(context);
    return Season(terms, SeasonNumber(terms, time));
}

std::optional<protocol::SeasonModel> FindSeason(const Context& context, const std::string& seasonId) {
    const std::optional<std::int64_t> number = ParseSeasonNumber(seasonId);
    const SeasonTerms terms = Terms(context);
    if (!number || *number > SeasonNumber(terms, context.now)) return std::nullopt;
    return Season(terms, *number);
}

protocol::AddSeasonPrizeResult SeasonRecords(const Player& player) {
    const SeasonLedger ledger = Ledger(player);
    return {{.Status = protocol::SeasonRequestStatus::Success},
            ledger.seasons,
            ledger.lastUpdate ? DateTime::FromUnixMilliseconds(ledger.lastUpdate) : DateTime()};
}

bool TryAddSeasonPoint(Player& player) {
    const SeasonTerms terms = Terms(player.Surroundings());
    // Uses up one of today's points before the ledger is touched; past this line the method no
    // longer returns false.
    if (!TryUse(player, "seasonPoint", Period::Day, terms.pointsPerDay)) return false;

    SeasonLedger ledger = Ledger(player);
    const std::string open = OpenSeason(player.Surroundings(), player.Surroundings().now)._id.oid;
    auto season = std::ranges::find(ledger.seasons, open, &protocol::PlayerSeason::SeasonId);
    // The insertion may move the whole list, so the iterator has to be taken from its result.
    if (season == ledger.seasons.end()) season = ledger.seasons.insert(season, {.SeasonId = open});
    season->Points += 1;
    ReachPrizes(terms, *season);
    Save(player, ledger);
    return true;
}

namespace {

// The pointer leads into the ledger passed in, so it holds only while that ledger lives and its
// lists are unchanged.
protocol::PlayerSeasonReward* FindReward(SeasonLedger& ledger, const std::string& seasonId, int prizeId) {
    const auto season = std::ranges::find(ledger.seasons, seasonId, &protocol::PlayerSeason::SeasonId);
    if (season == ledger.seasons.end()) return nullptr;
    const auto prize = std::ranges::find(season->Prizes, prizeId, &protocol::PlayerSeasonReward::Id);
    return prize == season->Prizes.end() ? nullptr : &*prize;
}

} // namespace

bool IsSeasonPrizeDue(const Player& player, const std::string& seasonId, int prizeId) {
    SeasonLedger ledger = Ledger(player);
    const protocol::PlayerSeasonReward* prize = FindReward(ledger, seasonId, prizeId);
    return prize && !prize->IsRewarded;
}

void MarkSeasonPrize(Player& player, const std::string& seasonId, int prizeId) {
    SeasonLedger ledger = Ledger(player);
    // Once the last listed prize of an ended season is claimed, the next Ledger drops that season.
    if (protocol::PlayerSeasonReward* prize = FindReward(ledger, seasonId, prizeId)) prize->IsRewarded = true;
    Save(player, ledger);
}

} // namespace nd::service

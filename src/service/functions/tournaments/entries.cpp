#include "service/functions/tournaments/entries.h"

#include "base/text.h"
#include "protocol/look.h"
#include "service/frame/calendar.h"

#include <algorithm>

namespace nd::service {

namespace {

using protocol::PlayerTournament;

/// How long a finished tournament stays in the lists of a player whom it owes nothing.
constexpr std::int64_t ListedAfterEnd = 2 * Day;

/// An entry's group is its instance. It is owned by its player for as long as that player's lists show it.
DocumentTable Entries(const Context& context) {
    return context.Documents("tournamentEntries");
}

PlayerTournament ReadRecord(const Document& document) {
    auto record = FromJson<PlayerTournament>(document.body);
    record._id.oid = document.id;
    return record;
}

/// An entry ranks by its best score, below everyone who has one until it has one itself.
std::int64_t StandingOf(const PlayerTournament& record) {
    return record.scores.empty() ? -1 : record.BestScore();
}

void SaveRecord(const Context& context, const PlayerTournament& record) {
    Document document = Entries(context).Find(record._id.oid).value();
    document.body = ToJson(record);
    document.standing = StandingOf(record);
    Entries(context).Update(document);
}

void Identify(PlayerTournament& record, const Player& player) {
    const protocol::ProfileRecord profile = player.Profile();
    record.player_id = player.Id();
    record.player_name = player.Name();
    record.avatar_url = player.GetAccount().avatarUrl;
    record.level = profile.level;
    record.look = profile.cosmeticProfile.empty() ? protocol::DefaultLook : profile.cosmeticProfile;
}

PlayerTournament NewRecord(const Player& player, const Instance& instance) {
    PlayerTournament record{.tournament_id = instance.definition.id, .tournament_instance_id = instance.id};
    Identify(record, player);
    return record;
}

/// The rivals whose results show by now, best first, and in the order drawn among equals.
std::vector<RivalEntry> PostedRivals(const Context& context, const Instance& instance) {
    std::vector<RivalEntry> posted;
    std::ranges::copy_if(instance.rivals, std::back_inserter(posted),
                         [&](const RivalEntry& rival) { return rival.postedAt <= context.now; });
    std::ranges::stable_sort(posted, std::greater{}, &RivalEntry::score);
    return posted;
}

PlayerTournament RivalRecord(const Context& context, const Instance& instance, const RivalEntry& rival) {
    PlayerTournament record = NewRecord(Player{context, rival.row}, instance);
    record._id.oid = Format("{}-{}", instance.id, rival.row);
    record.scores = {rival.score};
    return record;
}

/// Once the tournament is over, a record shows its final place, counted from 1, which only those who scored have.
PlayerTournament Finally(const Context& context, const Instance& instance, PlayerTournament record,
                         std::int64_t place) {
    if (instance.IsOver(context)) record.position = record.scores.empty() ? 0 : static_cast<int>(place) + 1;
    return record;
}

/// The first to ask after the end stores everybody's place, so the table is sorted once.
void StoreFinalPlaces(const Context& context, const Instance& instance) {
    for (const PlayerTournament& record : Standings(context, instance)) {
        if (Entries(context).Find(record._id.oid)) SaveRecord(context, record);
    }
}

std::optional<Entry> ReadEntry(const Context& context, std::string_view id) {
    const std::optional<Document> document = Entries(context).Find(id);
    std::optional<Instance> instance = document ? FindInstance(context, document->group) : std::nullopt;
    if (!instance) return std::nullopt;

    Entry entry{ReadRecord(*document), std::move(*instance)};
    if (entry.instance.IsOver(context) && !entry.record.scores.empty() && entry.record.position == 0) {
        StoreFinalPlaces(context, entry.instance);
        entry.record = ReadRecord(Entries(context).Find(id).value());
    }
    return entry;
}

} // namespace

bool Entry::IsOwedAReward() const {
    if (record.reward_claimed || record.position == 0) return false;
    return instance.definition.isLive || instance.definition.terms.Pays(record.position);
}

Entry Enter(const Player& player, Instance instance) {
    const Context& context = player.Surroundings();
    PlayerTournament record = NewRecord(player, instance);
    Document document{
        .owner = player.Id(), .group = instance.id, .body = ToJson(record), .standing = StandingOf(record)};
    Entries(context).Insert(document);
    record._id.oid = document.id;
    CountEntrant(context, instance);
    return {std::move(record), std::move(instance)};
}

void SaveEntry(const Context& context, const Entry& entry) {
    PlayerTournament record = entry.record;
    Identify(record, Player::Find(context, record.player_id).value());
    SaveRecord(context, record);
}

std::optional<Entry> FindOwnEntry(const Player& player, std::string_view id) {
    const std::optional<Document> document = Entries(player.Surroundings()).Find(id);
    return document && document->owner == player.Id() ? ReadEntry(player.Surroundings(), id) : std::nullopt;
}

std::vector<Entry> CurrentEntries(const Player& player) {
    const Context& context = player.Surroundings();
    std::vector<Entry> entries;
    for (const Document& listed : Entries(context).OwnedBy(player.Id())) {
        std::optional<Entry> entry = ReadEntry(context, listed.id);
        if (entry && (entry->IsOwedAReward() || context.now < entry->instance.end + ListedAfterEnd)) {
            entries.push_back(std::move(*entry));
            continue;
        }
        Document retired = Entries(context).Find(listed.id).value();
        retired.owner.clear();
        Entries(context).Update(retired);
    }
    return entries;
}

std::vector<PlayerTournament> Standings(const Context& context, const Instance& instance) {
    std::vector<PlayerTournament> table;
    for (const Document& document : Entries(context).InGroup(instance.id)) table.push_back(ReadRecord(document));
    for (const RivalEntry& rival : instance.rivals) {
        if (rival.postedAt <= context.now) table.push_back(RivalRecord(context, instance, rival));
    }
    std::ranges::stable_sort(table, std::greater{}, [](const PlayerTournament& record) {
        return record.scores.empty() ? -1 : record.BestScore();
    });
    if (!instance.IsOver(context)) return table;

    int place = 0;
    for (PlayerTournament& record : table) record.position = record.scores.empty() ? 0 : ++place;
    return table;
}

// The entries are read in the order of their standing, and the few rivals are placed among them: an entry has every
// rival with a higher score ahead of it, and a rival every entry with at least its score.

std::vector<PlayerTournament> StandingsPage(const Context& context, const Instance& instance, std::int64_t start,
                                            std::int64_t count) {
    const std::vector<RivalEntry> rivals = PostedRivals(context, instance);
    // Each entry is at most this many places below where it ranks among the entries alone.
    const std::int64_t first = std::max<std::int64_t>(0, start - std::ssize(rivals));
    const std::int64_t wanted = start + count - first;
    const std::vector<Document> window = Entries(context).Ranked(instance.id, first, wanted);
    const bool reachesEnd = std::ssize(window) < wanted;

    std::vector<std::pair<std::int64_t, PlayerTournament>> placed;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const auto above =
            std::ranges::count_if(rivals, [&](const RivalEntry& r) { return r.score > window[i].standing; });
        placed.emplace_back(first + static_cast<std::int64_t>(i) + above, ReadRecord(window[i]));
    }
    for (std::size_t j = 0; j < rivals.size(); ++j) {
        const int score = rivals[j].score;
        // A rival above the whole window has fewer entries ahead of it than the page's start needs, and one at or
        // below its last entry has more than the page holds.
        if (first > 0 && (window.empty() || score > window.front().standing)) continue;
        if (!reachesEnd && score <= window.back().standing) continue;
        const auto ahead = std::ranges::count_if(window, [&](const Document& d) { return d.standing >= score; });
        placed.emplace_back(first + ahead + static_cast<std::int64_t>(j), RivalRecord(context, instance, rivals[j]));
    }

    std::ranges::sort(placed, {}, &std::pair<std::int64_t, PlayerTournament>::first);
    std::vector<PlayerTournament> page;
    for (auto& [place, record] : placed) {
        if (place >= start && place < start + count)
            page.push_back(Finally(context, instance, std::move(record), place));
    }
    return page;
}

std::optional<PlacedEntry> FindPlacedEntry(const Player& player, const Instance& instance) {
    const Context& context = player.Surroundings();
    const std::vector<Document> own = Entries(context).OwnedInGroup(instance.id, player.Id());
    if (own.empty()) return std::nullopt;
    const std::vector<RivalEntry> rivals = PostedRivals(context, instance);
    const std::int64_t place =
        Entries(context).PlaceOf(own.front()) +
        std::ranges::count_if(rivals, [&](const RivalEntry& r) { return r.score > own.front().standing; });
    return PlacedEntry{Finally(context, instance, ReadRecord(own.front()), place), place};
}

} // namespace nd::service

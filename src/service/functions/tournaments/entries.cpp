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

void SaveRecord(const Context& context, const PlayerTournament& record) {
    Document document = Entries(context).Find(record._id.oid).value();
    document.body = ToJson(record);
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
    Document document{.owner = player.Id(), .group = instance.id, .body = ToJson(record)};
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
        if (rival.postedAt > context.now) continue;
        PlayerTournament& record = table.emplace_back(NewRecord(Player{context, rival.row}, instance));
        record._id.oid = Format("{}-{}", instance.id, rival.row);
        record.scores = {rival.score};
    }
    std::ranges::stable_sort(table, std::greater{}, [](const PlayerTournament& record) {
        return record.scores.empty() ? -1 : record.BestScore();
    });
    if (!instance.IsOver(context)) return table;

    int place = 0;
    for (PlayerTournament& record : table) record.position = record.scores.empty() ? 0 : ++place;
    return table;
}

} // namespace nd::service

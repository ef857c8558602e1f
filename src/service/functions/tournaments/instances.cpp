/*
 * Creates, stores and describes the instances of live and ticket tournaments. A request looks for
 * a stored instance under a group name built from the definition and its period, and on a miss
 * builds one, simulates its rivals' results and inserts it. Rival scores are thus fixed at
 * creation, and only the clock decides when each one shows. Entrants are counted on the stored
 * instance afterwards.
 */
#include "service/functions/tournaments/instances.h"

#include "base/text.h"
#include "service/frame/calendar.h"
#include "service/rules/rival_runs.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace nd::service {

namespace {

/// Players this many levels apart still meet in a ticket tournament.
constexpr int LevelsPerLeague = 3;
/// So that nobody finds an empty table, this share of the rivals has played when an instance opens.
constexpr double EarlyShare = 0.6;
constexpr int TricksForAnEmptyDeck = 4;

/// An instance is owned by its definition. Its group names the period that it is for.
DocumentTable Instances(const Context& context) {
    return context.Documents("tournaments");
}

// The body holds neither id nor definition, so both are put back here. The definition is the
// current one, so a change to its terms also reaches instances already stored.
Instance Read(const Document& document, TournamentDefinition definition) {
    auto instance = FromJson<Instance>(document.body);
    instance.id = document.id;
    instance.definition = std::move(definition);
    return instance;
}

void Insert(const Context& context, Instance& instance, std::string group) {
    Document document{.owner = instance.definition.id, .group = std::move(group), .body = ToJson(instance)};
    Instances(context).Insert(document);
    // The id is known only after the insert, and CountEntrant needs it to find the document again.
    instance.id = document.id;
}

/// Those nearest to the level, from twice as many as are needed so that the field changes.
std::vector<PlayerRow> DrawRivals(const Context& context, int level, std::size_t count) {
    std::vector<std::pair<int, PlayerRow>> byDistance;
    for (const PlayerRow row : context.Accounts().Generated()) {
        byDistance.emplace_back(std::abs(Player{context, row}.Profile().level - level), row);
    }
    // Pairs sort by distance and then by row. For a count of 10 the nearest 20 are kept and
    // shuffled, and the first 10 are taken; with fewer generated players the field is smaller.
    std::ranges::sort(byDistance);
    byDistance.resize(std::min(byDistance.size(), 2 * count));
    context.random.Shuffle(byDistance);

    std::vector<PlayerRow> rivals;
    for (std::size_t i = 0; i < std::min(count, byDistance.size()); ++i) rivals.push_back(byDistance[i].second);
    return rivals;
}

/// A rival who does not get above `scoreToBeat` stays off the table, as a player would.
void AddRivals(const Context& context, Instance& instance, const Deck& deck, int level, int scoreToBeat) {
    const TournamentDefinition& definition = instance.definition;
    Random& random = context.random;
    for (const PlayerRow row : DrawRivals(context, level, definition.rivals)) {
        const float skill = random.Range(definition.rivalSkill[0], definition.rivalSkill[1]);
        RivalEntry rival{.row = row, .postedAt = context.now};
        // A rival gets as many runs as the definition allows plays, and the best one counts.
        for (int run = 0; run < definition.plays; ++run) {
            rival.score = std::max(rival.score, PlayRun(context.data, deck, skill, random).score);
        }
        // An equal score is dropped too, so the field can end up smaller than `definition.rivals`.
        if (rival.score > scoreToBeat) instance.rivals.push_back(rival);
    }
    // Counted from the rivals who were kept: of 7, 0.6 gives 4.2, rounded up to 5 who show at once
    // and 2 who come later.
    const auto early = static_cast<std::size_t>(std::ceil(EarlyShare * static_cast<double>(instance.rivals.size())));
    for (RivalEntry& late : std::span(instance.rivals).subspan(early)) {
        // The delay is a share of the time left, not of the whole length. With 10 hours left, a
        // draw of 0.25 posts the result in 2.5 hours.
        late.postedAt += static_cast<std::int64_t>(double{random.Value()} * (instance.end - context.now));
    }
}

void RecordRunToBeat(const Context& context, Instance& instance) {
    const TournamentDefinition& definition = instance.definition;
    const auto stars = FromJson<std::vector<protocol::ActorList>>(context.data.TitleData("starChallengeSequence"));
    instance.star = context.random.Pick(stars);
    instance.tricks = DrawTricks(context.data, definition.tricksUpToLevel, definition.tricks, context.random);

    const Deck deck{instance.tricks, std::vector(instance.tricks.size(), definition.cardLevel)};
    RivalRun run;
    // A star does not drop the ball.
    do {
        // Runs are repeated until one has no grade of 0, so `starSkill` must be high enough for
        // that to happen.
        run = PlayRun(context.data, deck, definition.starSkill, context.random);
    } while (std::ranges::count(run.grades, 0) > 0);
    instance.grades = run.grades;
    // This comes last because the rivals play the star's tricks and must beat the star's score.
    AddRivals(context, instance, deck, definition.tricksUpToLevel, run.score);
}

Deck DeckOf(const Player& player) {
    const Context& context = player.Surroundings();
    const protocol::ProfileRecord profile = player.Profile();
    // The first deck counts only if it has tricks in it; otherwise a few are drawn for the
    // player's level.
    const bool hasDeck = !profile.deck.empty() && !profile.deck.front().empty();
    return AtOwnLevels(player, hasDeck ? profile.deck.front()
                                       : DrawTricks(context.data, profile.level, TricksForAnEmptyDeck, context.random));
}

} // namespace

std::optional<Instance> FindInstance(const Context& context, std::string_view id) {
    const std::optional<Document> document = Instances(context).Find(id);
    // The document's owner is the definition's id, which leads back to the tournament.
    const auto definition = document ? FindTournament(context.data, document->owner) : std::nullopt;
    return definition ? std::optional(Read(*document, *definition)) : std::nullopt;
}

Instance RunningLiveInstance(const Context& context, const TournamentDefinition& definition) {
    const std::int64_t length = definition.hours * Hour;
    // Integer division rounds down to a whole slot: with 4 hours, a time 10.5 hours into the count
    // gives a start at 8 and an end at 12. `hours` must not be 0.
    const std::int64_t start = context.now / length * length;
    const std::string group = Format("{}/{}", definition.id, start);
    const std::vector<Document> stored = Instances(context).InGroup(group);
    if (!stored.empty()) return Read(stored.front(), definition);

    Instance instance{.definition = definition, .start = start, .end = start + length};
    RecordRunToBeat(context, instance);
    Insert(context, instance, group);
    return instance;
}

Instance OpenTicketInstance(const Player& player, const TournamentDefinition& definition) {
    const Context& context = player.Surroundings();
    const int level = player.Profile().level;
    const std::int64_t start = DayNumber(context.now) * Day;
    // Levels are grouped by whole division, so 6, 7 and 8 share league 2 and 9 begins league 3.
    const std::string group = Format("{}/{}/{}", definition.id, start, level / LevelsPerLeague);
    if (const std::vector<Document> stored = Instances(context).InGroup(group); !stored.empty()) {
        Instance latest = Read(stored.back(), definition);
        // Only the last stored instance is tried. Rivals count here even before their results
        // show: with a limit of 20, 12 entrants and 7 rivals leave room for one more.
        if (latest.entrants + std::ssize(latest.rivals) < definition.playerLimit) return latest;
    }

    // The rivals play the first entrant's deck, so that timing decides.
    Instance instance{.definition = definition, .start = start, .end = start + definition.hours * Hour};
    // With 0 to beat, only rivals who scored nothing are left out.
    AddRivals(context, instance, DeckOf(player), level, 0);
    Insert(context, instance, group);
    return instance;
}

// Raises the count in the caller's instance and rewrites the whole stored body from it, so that
// copy must be complete and up to date. The instance must already be stored.
void CountEntrant(const Context& context, Instance& instance) {
    ++instance.entrants;
    Document document = Instances(context).Find(instance.id).value();
    document.body = ToJson(instance);
    Instances(context).Update(document);
}

protocol::TournamentInstance DescribeInstance(const Context& context, const Instance& instance) {
    using enum protocol::TournamentStatus;
    const auto hasPosted = [&](const RivalEntry& rival) { return rival.postedAt <= context.now; };
    protocol::TournamentInstance described{instance.definition.terms};
    described._id.oid = instance.id;
    described.tournament_id = instance.definition.id;
    described.status = instance.IsOver(context) ? Finished : InProgress;
    // Only rivals whose results show are counted, so the number grows during the tournament: 5
    // entrants and 6 of 10 rivals posted give 11.
    described.player_count = instance.entrants + static_cast<int>(std::ranges::count_if(instance.rivals, hasPosted));
    described.start_date = DateTime::FromUnixMilliseconds(instance.start);
    described.end_date = DateTime::FromUnixMilliseconds(instance.end);
    return described;
}

protocol::LiveTournament DescribeLiveInstance(const Context& context, const Instance& instance) {
    protocol::LiveTournament described{DescribeInstance(context, instance)};
    described.name = instance.definition.name;
    described.min_player_reputation = instance.definition.reputation[0];
    described.max_player_reputation = instance.definition.reputation[1];
    // This is the level at which the star's cards were played, not the `tricksUpToLevel` that
    // limited the draw.
    described.tricks_level = instance.definition.cardLevel;
    described.actor_to_play = instance.star;
    described.trick_to_play = instance.tricks;
    described.trick_mementos = instance.grades;
    return described;
}

} // namespace nd::service

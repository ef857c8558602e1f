/*
 * Plays the part of generated accounts in challenges with one player, all within the call to
 * LetRivalsPlay. It first answers the player's own challenges whose wait is over, then may let a
 * befriended rival and a stranger send theirs. Both paths build a deck at the player's card
 * levels, let PlaySide make up a run on it, and hand the result to the challenge code.
 */
#include "service/rules/rival_challenges.h"

#include "service/frame/calendar.h"
#include "service/frame/limits.h"
#include "service/rules/challenges.h"
#include "service/rules/rival_runs.h"

#include <algorithm>

namespace nd::service {

namespace {

/// "challenges" in content/service/rivals.json.
struct Habits {
    int minutesToAnswer = 0;
    std::array<float, 2> skill{};
    int tricks = 0;
    /// Below this level only friends send challenges.
    int strangersFromLevel = 0;
    std::vector<std::string> arenas;
    ND_FIELDS(minutesToAnswer, skill, tricks, strangersFromLevel, arenas)
};

std::optional<Player> FindRival(const Context& context, std::string_view id) {
    std::optional<Player> player = Player::Find(context, id);
    // A real player's id gives nothing, just as an unknown one does, so the code below never
    // answers for a person.
    return player && player->GetAccount().generated ? player : std::nullopt;
}

Json PlaySide(const Player& rival, const Deck& deck, const Habits& habits) {
    const Context& context = rival.Surroundings();
    // Drawn anew for each run, so the same rival can do well once and badly the next time.
    const float skill = context.random.Range(habits.skill[0], habits.skill[1]);
    const RivalRun run = PlayRun(context.data, deck, skill, context.random);
    return DescribeSide(rival)
        .Set("actor", Json::Object({{"customization", rival.Profile().cosmeticProfile}}))
        .Set("tricklevel", ToJson(deck.levels))
        .Set("mementos", ToJson(run.grades))
        .Set("score", run.score);
}

/// A rival plays at the player's card levels, so that timing decides.
void AnswerWaitingChallenges(const Player& player, const Habits& habits) {
    const Context& context = player.Surroundings();
    for (Document& challenge : Challenges(context).OwnedBy(player.Id())) {
        // With 30 minutes to answer, a challenge sent at 12:00 is passed over until 12:30 and
        // answered by the first call from then on.
        if (context.now < challenge.body[SentAtKey].AsInt64() + habits.minutesToAnswer * Minute) continue;
        const std::optional<Player> rival = FindRival(context, challenge.group);
        if (!rival) continue;
        const Deck deck = AtOwnLevels(player, FromJson<std::vector<int>>(challenge.body["tricklist"]));
        StoreAnswer(context, challenge, PlaySide(*rival, deck, habits));
    }
}

bool IsAlreadyChallenged(const Player& player, bool byFriend) {
    const Context& context = player.Surroundings();
    return std::ranges::any_of(Challenges(context).InGroup(player.Id()), [&](const Document& challenge) {
        // A challenge's group is the one challenged and its owner the sender; one sent by a real
        // player does not hold a rival back.
        return challenge.body["friend"].AsBool() == byFriend && FindRival(context, challenge.owner);
    });
}

/// At most one a day from each circle, and none while its last one waits.
void ChallengeFrom(const std::vector<PlayerRow>& circle, bool areFriends, Player& player, const Habits& habits) {
    if (circle.empty() || IsAlreadyChallenged(player, areFriends)) return;
    // Comes after the checks above, so that an empty circle or a waiting challenge does not use up
    // the day's turn.
    if (!TryUse(player, areFriends ? "friendChallenge" : "strangerChallenge", Period::Day)) return;

    const Context& context = player.Surroundings();
    const Player rival{context, context.random.Pick(circle)};
    // A rival never watches a replay, which is what ends a real player's challenge.
    for (const Document& old : Challenges(context).OwnedBy(rival.Id())) {
        if (old.group.empty()) Challenges(context).Remove(old.id);
    }
    const Deck deck =
        AtOwnLevels(player, DrawTricks(context.data, player.Profile().level, habits.tricks, context.random));
    SendChallenge(context,
                  {.challenger = PlaySide(rival, deck, habits),
                   .tricks = ToJson(deck.tricks),
                   .arena = context.random.Pick(habits.arenas),
                   .isFriend = areFriends},
                  player);
}

} // namespace

void LetRivalsPlay(Player& player) {
    const Context& context = player.Surroundings();
    const auto habits = FromJson<Habits>(context.data.Table("rivals")["challenges"]);
    AnswerWaitingChallenges(player, habits);

    const std::vector<PlayerRow> friends = context.Accounts().Befriended(player.Row());
    ChallengeFrom(friends, true, player, habits);
    if (player.Profile().level < habits.strangersFromLevel) return;
    std::vector<PlayerRow> strangers = context.Accounts().Generated();
    // Without this a befriended rival could be drawn again here and send a second challenge,
    // marked as a stranger's.
    std::erase_if(strangers, [&](PlayerRow row) { return std::ranges::count(friends, row) > 0; });
    ChallengeFrom(strangers, false, player, habits);
}

} // namespace nd::service

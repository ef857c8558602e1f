#include "protocol/oid_model.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_slots.h"
#include "service/rules/challenges.h"
#include "service/rules/doubling.h"
#include "service/rules/look_argument.h"
#include "service/rules/match_bounds.h"
#include "service/rules/rival_challenges.h"

namespace nd::service {

namespace {

constexpr std::size_t MostTricks = 32;
constexpr std::size_t MostMovements = 256;
constexpr int HighestGrade = 4;
/// Beyond this a player's oldest challenge is dropped, answered or not.
constexpr std::size_t MostSentChallenges = 20;

/// A match's pay; empty for an answer or a seen result that pays nothing.
using MatchReward = protocol::Paid<protocol::MatchReward>;

/// The balances and progress are Run's to write, as they stand after the call.
MatchReward PayForMatch(Player& player, int ownScore, int rivalScore) {
    const GameData& data = player.Surroundings().data;
    protocol::ProfileRecord profile = player.Profile();
    const protocol::PlayerProgression& level = data.Level(profile.level);

    MatchReward reward;
    reward.sc = level.coinsDefeat;
    if (ownScore > rivalScore) {
        reward.xp = data.Tuned().victoryXp;
        reward.sc = level.coinsVictory;
        reward.CurrentReputation = data.Tuned().victoryReputation;
        AddBagToSlots(player);
    } else if (ownScore < rivalScore && profile.reputation > 0) {
        reward.CurrentReputation = std::max(data.Tuned().defeatReputation, -profile.reputation);
    }

    profile.xp = CappedSum(profile.xp, reward.xp);
    profile.reputation += reward.CurrentReputation;
    player.SetProfile(profile);
    reward.sc *= MatchCoinsFactor(player);
    player.Earn(protocol::Currency::Coins, reward.sc);
    OfferDoubling(player, MatchCoins, reward.sc);
    return reward;
}

/// The run is the caller's to tell, up to the best that the match can score; who played it is not.
Json ReadOwnSide(const Call& call, const Argument& side, int highest) {
    const auto list = [&](const char* key, int most, std::size_t longest) {
        return side[key].IsAbsent() ? Json::Array() : ToJson(side[key].Ints(0, most, longest));
    };
    Json own = DescribeSide(call.player);
    own.Set("actor", Json::Object({{"customization", ReadOwnLook(call.player, side["actor"]["customization"])}}));
    own.Set("tricklevel", list("tricklevel", call.data.Tuned().topCardLevel, MostTricks));
    own.Set("mementos", list("mementos", HighestGrade, MostMovements));
    own.Set("score", side["score"].Int(0, highest));
    return own;
}

/// Whatever another player's game will replay needs at least one grade.
void RequireGrades(const Json& own, const Argument& side) {
    if (own["mementos"].Size() == 0) side["mementos"].Reject("must not be empty");
}

Json ReadTrickList(const Call& call, const Argument& list) {
    Json tricks = Json::Array();
    for (const Argument& entry : list.List(MostTricks)) {
        const TrickFacts* trick = call.data.FindTrick(entry.Int(0, INT32_MAX));
        if (!trick) entry.Reject("is not a trick");
        tricks.Add(trick->id);
    }
    if (tricks.Size() == 0) list.Reject("must not be empty");
    return tricks;
}

/// "ObjectID", or else the id that the record came with.
std::optional<Document> FindChallenge(const Call& call, const Argument& argument) {
    const std::string id = argument["ObjectID"].TextOrEmpty();
    return Challenges(call).Find(id.empty() ? argument["_id"]["$oid"].TextOrEmpty() : id);
}

/// The side that a challenge's answer plays against, and the tricks that both play.
struct Rival {
    int score = 0;
    std::vector<int> tricks;
    /// The least time that the answer's match takes.
    int shortestMilliseconds = 0;
};

/// A stored challenge's, or a packaged one's that the service keeps; otherwise a rival whose run the service has never
/// seen, which can score no more than its tricks can.
Rival ReadRival(const Call& call, const Argument& argument, const std::optional<Document>& stored) {
    const auto known = [&](int score, std::vector<int> tricks) {
        const int shortest = call.data.ShortestMatchMilliseconds(tricks);
        return Rival{score, std::move(tricks), shortest};
    };
    if (stored) {
        const Json& body = stored->body;
        return known(body["challenger"]["score"].AsInt(), FromJson<std::vector<int>>(body["tricklist"]));
    }
    const std::string id = argument["ObjectID"].TextOrEmpty();
    if (const PackagedRun* packaged = call.data.FindPackagedRival(id)) return known(packaged->score, packaged->tricks);

    // Such a rival is one of another edition's packaged ones, whose matches last no shorter than this edition's.
    Rival claimed = known(0, FromJson<std::vector<int>>(ReadTrickList(call, argument["tricklist"])));
    claimed.shortestMilliseconds =
        std::max(claimed.shortestMilliseconds, call.data.ShortestPackagedMatchMilliseconds());
    const Deck atTheTop{claimed.tricks, std::vector(claimed.tricks.size(), call.data.Tuned().topCardLevel)};
    claimed.score = argument["challenger"]["score"].Int(0, HighestScore(call.data, atTheTop));
    return claimed;
}

/// A challenge to nobody is checked and let go: quick play takes its rivals from the packaged ones.
std::string CreateChallenge(Call& call, const Argument& argument) {
    const Json challenger = ReadOwnSide(call, argument["challenger"], HighestMatchScore(call.player));
    RequireGrades(challenger, argument["challenger"]);
    const Json tricks = ReadTrickList(call, argument["tricklist"]);
    const std::string arena = argument["arena"].Text();
    if (!call.data.IsLocation(arena)) argument["arena"].Reject("is not a location");
    const bool isFriend = argument["friend"].BoolOr(false);
    if (argument["status"].Int(ToNobody, ToFriend) == ToNobody) return "ok";

    const std::optional<Player> addressee = Player::Find(call, argument["challenged"]["backendId"].Text());
    if (!addressee || addressee->Row() == call.player.Row()) argument["challenged"].Reject("is not another player");
    if (!TryKeepMatchPace(call.player, "challengeSent", ShortestDeckMatch(call.player))) {
        throw ServiceError(ErrorCode::TooFast, "No match ends so soon after the last");
    }

    const std::vector<Document> sent = Challenges(call).OwnedBy(call.player.Id());
    if (sent.size() >= MostSentChallenges) Challenges(call).Remove(sent.front().id);
    SendChallenge(call, {.challenger = challenger, .tricks = tricks, .arena = arena, .isFriend = isFriend}, *addressee);
    return "ok";
}

/// Most answers are to packaged rivals. The answer plays the rival's tricks, so they bound its score and its pace.
MatchReward AnswerChallenge(Call& call, const Argument& argument) {
    std::optional<Document> stored = FindChallenge(call, argument);
    const Rival rival = ReadRival(call, argument, stored);
    const Json own = ReadOwnSide(call, argument["challenged"], HighestScoreWith(call.player, rival.tricks));
    const int ownScore = own["score"].AsInt();

    if (stored && stored->group != call.player.Id()) return {};
    if (!TryKeepMatchPace(call.player, "challengeAnswered", rival.shortestMilliseconds)) return {};
    if (stored) {
        RequireGrades(own, argument["challenged"]);
        StoreAnswer(call, *stored, own);
    }
    return PayForMatch(call.player, ownScore, rival.score);
}

/// The challenges that wait for the caller's answer, then the answers that the caller has not yet watched.
Json GetUnreadChallenges(Call& call) {
    LetRivalsPlay(call.player);
    std::vector<Document> unread = Challenges(call).InGroup(call.player.Id());
    for (Document& sent : Challenges(call).OwnedBy(call.player.Id())) {
        if (sent.group.empty()) unread.push_back(std::move(sent));
    }
    Json list = Json::Array();
    for (Document& challenge : unread) {
        challenge.body.Remove(SentAtKey);
        list.Add(challenge.body.Set("_id", ToJson(protocol::OIdModel{challenge.id})).Set("ObjectID", challenge.id));
    }
    return list;
}

/// Pays the challenger for an answered challenge, which is then done with.
MatchReward MarkAsRead(Call& call, const Argument& argument) {
    const std::optional<Document> stored = FindChallenge(call, argument);
    if (!stored || stored->owner != call.player.Id() || !stored->group.empty()) return {};
    Challenges(call).Remove(stored->id);
    const Json& sides = stored->body;
    return PayForMatch(call.player, sides["challenger"]["score"].AsInt(), sides["challenged"]["score"].AsInt());
}

const ServerFunction createChallenge{protocol::functions::CreateChallenge, CreateChallenge, R"({
    "challenger": {"actor": {"customization": ""}, "tricklevel": [1], "mementos": [1, 2, 3], "score": 90},
    "tricklist": [46], "arena": "Marrowquay", "status": 0, "friend": false})"};
const ServerFunction answerChallenge{protocol::functions::AnswerChallenge, AnswerChallenge, R"({
    "ObjectID": "packaged", "challenger": {"score": 60}, "tricklist": [46],
    "challenged": {"actor": {"customization": ""}, "tricklevel": [1], "mementos": [1, 2, 3], "score": 90}})"};
const ServerFunction getUnreadChallenges{protocol::functions::GetUnreadChallenges, GetUnreadChallenges};
const ServerFunction markAsRead{protocol::functions::MarkAsRead, MarkAsRead,
                                R"({"ObjectID": "000000000000000000000001"})"};

} // namespace
} // namespace nd::service

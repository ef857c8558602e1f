/*
 * Stores a challenge between two accounts and later its outcome. SendChallenge files the document
 * under the challenger as owner and the addressee as group; StoreAnswer compares the scores, sets
 * the status and clears the group.
 */
#include "service/rules/challenges.h"

namespace nd::service {

DocumentTable Challenges(const Context& context) {
    return context.Documents("challenges");
}

Json DescribeSide(const Player& player) {
    const protocol::ProfileRecord profile = player.Profile();
    return Json::Object({{"name", player.Name()},
                         {"backendId", player.Id()},
                         {"level", profile.level},
                         {"avatar", player.GetAccount().avatarUrl},
                         {"reputation", profile.reputation}});
}

void SendChallenge(const Context& context, const NewChallenge& challenge, const Player& addressee) {
    // The challenger must carry a "backendId", as DescribeSide writes it, since the owner is taken
    // from there.
    Document stored{.owner = challenge.challenger["backendId"].Text(), .group = addressee.Id()};
    stored.body = Json::Object({{"challenger", challenge.challenger},
                                {"challenged", DescribeSide(addressee)},
                                {"tricklist", challenge.tricks},
                                {"arena", challenge.arena},
                                {"read", false},
                                {"cloneCount", 0},
                                {"status", int{ToFriend}},
                                {"friend", challenge.isFriend},
                                {SentAtKey, context.now}});
    Challenges(context).Insert(stored);
}

void StoreAnswer(const Context& context, Document& challenge, const Json& challenged) {
    // A score of 120 against the challenger's 100 gives a lead of 20, so the challenged side wins;
    // equal scores are a draw.
    const int lead = challenged["score"].AsInt() - challenge.body["challenger"]["score"].AsInt();
    const int status = lead > 0 ? ChallengedWon : lead < 0 ? ChallengerWon : Drawn;
    // Replaces the whole side written at sending, so the answer must bring the name and the other
    // members along with its score.
    challenge.body.Set("challenged", challenged).Set("status", status);
    // Cleared before Update, so that the answer and the empty group are stored together.
    challenge.group.clear();
    Challenges(context).Update(challenge);
}

} // namespace nd::service

#pragma once

#include "service/frame/player.h"

/// The challenges that one account sends to another.
namespace nd::service {

enum ChallengeStatus { ToNobody = 0, ToFriend = 1, Drawn = 7, ChallengerWon = 8, ChallengedWon = 9 };

/// The member of a stored challenge that tells when it was sent.
constexpr const char* SentAtKey = "sentAt";

struct NewChallenge {
    Json challenger;
    Json tricks;
    std::string arena;
    bool isFriend = false;
};

/// A stored challenge is owned by its challenger. Its group is its addressee until it is answered, and then empty.
[[nodiscard]] DocumentTable Challenges(const Context& context);

/// One side of a challenge, without its run.
[[nodiscard]] Json DescribeSide(const Player& player);

void SendChallenge(const Context& context, const NewChallenge& challenge, const Player& addressee);
void StoreAnswer(const Context& context, Document& challenge, const Json& challenged);

} // namespace nd::service

#pragma once

#include "game/prelude.h"

#include "protocol/weekly_event.h"

namespace QovGameLogic {

/// The challenge numbers of the weekly event. A value's name is also the name of its challenge and of its star.
ND_ENUM(WeekChallengeList, Dravik, Kesselo, Elsabri, Rasmira, Varenko, Tambeo, Corvino, Quennic, Sennick, Nuvali,
        Belvaro, Zolani, Calvesh, Pallune, Kolbeck, Hulmar, Pirelvo, Estevor, Milvane, Soverin, Varsko);

namespace LiveOps {

using PrizeType = protocol::WeeklyPrizeType;
/// A prize of a challenge.
using LiveOpsPrize = protocol::WeeklyPrize;
/// A challenge, as packaged under "LiveOps/Challenges/" + its name.
using LiveOpsItem = protocol::WeeklyChallenge;

/// A moment in UTC, written as ISO 8601 with a "Z".
struct UtcTime {
    DateTime value;

    [[nodiscard]] Json WriteJson() const { return value.ToIso() + "Z"; }
    void ReadJson(const Json& json) { value = DateTime::Parse(json.Text()).value_or(DateTime{}); }
};

/// The player's progress in the week's challenge: user data online, a local file offline.
struct LiveOpsProgression {
    int ChallengeID = 0;
    int Score = 0;
    /// The star's name and "'S WEEK"; no screen reads it.
    std::string Title;
    /// The star's name, which is also the challenge's.
    std::string Name;
    /// The week's end when the progress was made.
    UtcTime Ending;
    /// Positions in the prize list sorted by score.
    std::vector<int> PrizesGot;
    ND_FIELDS(ChallengeID, Score, Title, Name, Ending, PrizesGot)
};

/// The running challenge as the service announces it, in title data.
struct LiveOpsOnServer {
    int challengeId = 0;
    /// "dd/MM/yyyy HH:mm:ss", in UTC.
    std::string endtime;
    ND_FIELDS(challengeId, endtime)
};

} // namespace LiveOps
} // namespace QovGameLogic

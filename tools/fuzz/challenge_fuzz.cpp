// Challenge records: the recorded runs that players send each other, as the service hands them over one at a time
// or as the inbox's list. An input is the JSON text of either. The game must take whatever it can read in the way
// that it plays, scores and shows it, and refuse the rest.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "base/log.h"
#include "fuzz/fuzz_target.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/data/statistic_manager.h"
#include "game/match/game_app_director.h"
#include "game/modes/challenges/challenge.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace {

using namespace QovGameLogic;

void Require(bool holds, std::string_view what, const Challenge& challenge) {
    if (holds) return;
    std::cerr << what << ": " << ToJson(challenge).Dump() << "\n";
    std::abort();
}

/// As a match replays the side, and as the results and the pre-match screens show it.
void Replay(const Challenge& challenge, const PlayerChallenge& side, const TrickList& tricks) {
    const CareTaker record = GameAppDirector::LoadChallengeInputs(side.mementos);
    for (int position = 0; position <= std::ssize(side.mementos); ++position) {
        const BallHitRange grade = record.LoadMemento(position);
        Require(IsSuccess(grade) || grade == BallHitRange::OutOfRange || grade == BallHitRange::NoInput,
                "A replay holds no grade", challenge);
    }
    (void)StatisticManager::CalculatePrecision(side.mementos);
    for (std::size_t i = 0; i < tricks.size(); ++i) {
        const CardModel card{.trick = tricks[i], .level = i < side.tricklevel.size() ? side.tricklevel[i] : 0};
        (void)card.averagePontuation();
    }
    const CosmeticProfile look{side.actor.customization};
    for (const CosmeticType slot : EnumValues<CosmeticType>()) (void)Wardrobe::Worn(look, slot);
}

void Play(const Challenge& challenge) {
    const std::optional<Challenge> again = TryFromJson<Challenge>(ToJson(challenge));
    Require(again && ToJson(*again) == ToJson(challenge), "A challenge changed on its way through its record",
            challenge);
    const TrickList tricks = TrickData::LoadOnDemandTrickList(challenge.tricklist);
    for (const TrickPtr& trick : tricks) Require(trick != nullptr, "A trick list holds nothing", challenge);
    Replay(challenge, challenge.challenger, tricks);
    if (challenge.challenged) Replay(challenge, *challenge.challenged, tricks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (nd::Log::SetPrintLevel(nd::Log::Level::Error), true);
    (void)quiet;
    const std::optional<nd::Json> record =
        nd::Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record) return 0;
    if (!record->IsArray()) {
        if (const std::optional<Challenge> challenge = TryFromJson<Challenge>(*record)) Play(*challenge);
        return 0;
    }
    // As the game reads the inbox's reply: the whole list, or none of it.
    if (const auto challenges = TryFromJson<std::vector<Challenge>>(*record)) {
        for (const Challenge& challenge : *challenges) Play(challenge);
    }
    return 0;
}

/*
 * Fixture for tests that play challenges: it reads one from the package or builds one by hand,
 * then hands it to the game through static fields. Accept enters by the pre-match scene, which
 * works out the tricks to play, while Launch skips that scene and fills in the trick list itself.
 */
#pragma once

#include "base/package.h"
#include "driver/screen_reader.h"
#include "game/match/match_test.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/loading_game_mode.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {

class ChallengeTest : public MatchTest {
protected:
    static Challenge Bot(int level, int number) {
        return FromJson<Challenge>(Package::ReadJson(protocol::BotChallenges::Path(level, number)));
    }

    /// One short trick, against this score.
    static Challenge Rival(int score) {
        return {._id = {"bot-id"},
                .challenger = {.name = "Rita", .level = 3, .mementos = {3, 0, 2}, .score = score},
                .tricklist = {46},
                .arena = "Marrowquay"};
    }

    /// Opens the pre-match scene as the inbox does.
    void Accept(const Challenge& challenge) {
        // Challenge and mode are both set before the scene opens, since the scene starts from
        // them.
        GameAppDirector::currentChallenge = std::make_shared<Challenge>(challenge);
        GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
        Open(LoadingGameMode::SceneName, LoadMode::Single);
    }

    /// Goes straight to the match.
    void Launch(GameMode mode, const std::optional<Challenge>& challenge = {}) {
        GameAppDirector::currentChallenge = challenge ? std::make_shared<Challenge>(*challenge) : nullptr;
        // Without a challenge the list keeps whatever it held, so a caller that needs certain
        // tricks must set them first.
        if (challenge) LoadingGameMode::trickList = TrickData::LoadOnDemandTrickList(challenge->tricklist);
        GameAppDirector::currentModeToSet = mode;
        Scenes::Load("GameScene");
        AwaitMatch();
    }

    void PlayToResults(Skill skill) {
        PlayOn({.skill = skill});
        Settle();
    }

    static bool Shows(std::string_view text) { return driving::Screen::ShowsText(text); }
    static bool Offers(std::string_view button) { return FindNode(button) != nullptr; }
};

} // namespace QovGameLogic

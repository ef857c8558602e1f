#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/random.h"

namespace nd::protocol {

/// Makes up the recorded runs that quick play is played against. The content build and the developers' screen both
/// run it.
class BotChallenges {
public:
    static constexpr int HOW_MANY_LEVELS = 50;
    static constexpr int CHALLENGES_PER_LEVEL = 20;
    /// A bot's `avatar` is this and "<level>/<number>". The game draws the picture from the look in that file.
    static constexpr const char* PictureFolder = "ProfileBotImg/";

    struct Trick {
        int id = 0;
        int unlockLevel = 0;
        bool isJuggle = false, isStar = false, isLegendary = false;
        /// By movement, then by card level.
        std::vector<std::vector<int>> points;
        /// By movement: how often it scores, which for a stall is once a step.
        std::vector<int> hits;

        /// From a packaged trick file.
        static Trick Read(const Json& record, int unlockLevel);
    };
    /// Skin codes by item id.
    using HairTable = std::map<std::string, std::vector<std::string>>;

    /// In the package.
    [[nodiscard]] static std::string Path(int level, int number);

    /// Hands over each file of each level. Throws when the names run out.
    void GenerateAll(std::vector<std::string> names, Random& random,
                     const std::function<void(const std::string& path, const Json& challenge)>& write) const;
    /// The contents of one file.
    [[nodiscard]] Json Generate(int level, int number, const std::string& name, Random& random) const;

    /// Those that a player can get, and of the stars' only those that are in the game.
    std::vector<Trick> tricks;
    std::vector<std::string> ballSkins, shirtSkins;
    /// The places that bots play in, as the service's rivals draw them: `challenges.arenas` of service/rivals.json.
    /// A bot's place is drawn by its position here, so the order is part of the bots.
    std::vector<std::string> arenas;
    HairTable maleHair, femaleHair;

private:
    [[nodiscard]] std::vector<Trick> ChooseTricks(int generation, Random& random) const;
    [[nodiscard]] std::string ChooseLook(Random& random) const;
};

/// A look with a random gender and eyes, in the starting shorts and shoes. Each item is given as "id:skin".
[[nodiscard]] std::string RandomStarterLook(Random& random, const std::string& maleHair, const std::string& femaleHair,
                                            const std::string& ball, const std::string& shirt);

} // namespace nd::protocol

// Expands the short trick catalogue of content/tricks into one full file per trick, the index and the decks.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "protocol/actor_list.h"

using namespace nd;

namespace {

// The names of the game's enumerations, in the order of their numbers.
using Names = std::vector<std::string>;
const Names Types{"Juggle", "Stall", "Swipe", "Star"};
const Names Rarities{"Common", "Rare", "Epic", "Legendary"};
const Names BodyParts{"Head", "Shoulder", "Knee", "Heel", "Foot", "Neck"};

enum Side { Left, Right, Center };

// The position in the list is the number, so "Knee" among the body parts gives 2. The match is
// exact, and a name outside the list throws, so no made-up number reaches the output.
int NumberOf(const Json& name, const Names& names) {
    const auto found = std::find(names.begin(), names.end(), name.Text());
    if (found == names.end()) throw std::runtime_error("unknown name " + name.Dump());
    return static_cast<int>(found - names.begin());
}

Json Read(const Files::Path& file) {
    return Json::Parse(Files::Read(file).value());
}

void Write(const Files::Path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The flush forces the text out while the stream can still be tested; a failure on closing in
    // the destructor would go unnoticed.
    if (!(std::ofstream{file} << text << std::flush)) throw std::runtime_error("cannot write " + file.native());
}

Json PointsPerLevel(const Json& points, const std::string& rarity, double worth) {
    Json list = Json::Array();
    for (int level = 0; level <= points["topLevel"].AsInt(); ++level) {
        // Level 1 earns the plain base times worth, and level 0 lies one step of growth before it.
        // With base 100, worth 1.5 and growth 0.1, level 0 gives 135, level 1 gives 150 and level
        // 3 gives 180.
        const double growth = 1 + points["growthPerLevel"].AsDouble() * (level - 1);
        const long value = std::lround(points["base"][rarity].AsDouble() * worth * growth);
        list.Add(Json::Object({{"level", level}, {"points", value}}));
    }
    return list;
}

/// Paths are written for the right side, on a grid of three columns.
Json MirrorPath(const Json& path) {
    Json mirrored = Json::Array();
    // Keeps the row and flips the column: 3 becomes 5, 4 stays 4 and 5 becomes 3.
    for (const Json& point : path.Items()) mirrored.Add(point.AsInt() / 3 * 3 + 2 - point.AsInt() % 3);
    return mirrored;
}

Json ExpandMovement(const Json& source, const std::string& animation, const std::string& rarity) {
    // The suffix picks the side and is cut off for the lookup: "Spin_L" is Left with the name
    // "Spin", while "Spin" alone is Center.
    const Side side = animation.ends_with("_L") ? Left : animation.ends_with("_R") ? Right : Center;
    const std::string name = side == Center ? animation : animation.substr(0, animation.size() - 2);
    const Json& kind = source["movements"][name];
    // Also refuses a sided movement without a suffix, and an unsided one with a suffix.
    if (kind.IsNull() || kind["sided"].AsBool() == (side == Center)) {
        throw std::runtime_error("unknown movement " + animation);
    }
    // Starts from the defaults of the movement's type, over which its own fields are then set. The
    // two skipped keys only steer this expansion.
    Json movement = source["defaults"][kind["type"].Text()];
    for (const auto& [key, value] : kind.Members()) {
        if (key != "sided" && key != "worth") movement.Set(key, value);
    }
    // Comes after the copying loop, which brings type and bodyPart over as names; here their
    // numbers take that place.
    movement.Set("animationName", animation)
        .Set("name", name)
        .Set("type", NumberOf(kind["type"], Types))
        .Set("bodyPart", NumberOf(kind["bodyPart"], BodyParts))
        .Set("movementSide", static_cast<int>(side))
        .Set("rewardPointList", PointsPerLevel(source["points"], rarity, kind["worth"].AsDouble()));
    if (side == Left && kind.Has("swipeDirection")) movement.Set("swipeDirection", MirrorPath(kind["swipeDirection"]));
    return movement;
}

Json ExpandTrick(const Json& entry, const Json& movementSource) {
    Json movements = Json::Array();
    for (const Json& animation : entry["movements"].Items()) {
        movements.Add(ExpandMovement(movementSource, animation.Text(), entry["rarity"].Text()));
    }
    const std::string fileName = Format("{}_{}.json", entry["id"], entry["name"]);
    // The points are looked up by the rarity's name, so ExpandMovement gets the name; the output
    // takes the number, for difficulty as well.
    const int rarity = NumberOf(entry["rarity"], Rarities);
    return Json::Object({
        {"id", entry["id"]},
        {"name", entry["name"]},
        {"spriteFilename", Format("trick_{}", entry["id"])},
        {"difficulty", rarity},
        {"movementList", movements},
        {"rarity", rarity},
        {"actor", static_cast<int>(ParseEnum<protocol::ActorList>(entry["star"].AsString("Default")).value())},
        {"deactiveToPlayer", entry["local"].AsBool()},
        {"type", NumberOf(entry["type"], Types)},
        {"fileName", fileName},
        {"filePath", Format("/{}/{}", entry["id"], fileName)},
    });
}

void WriteTricks(const Files::Path& source, const Files::Path& output) {
    const Json catalogue = Read(source / "tricks.json");
    const Json movements = Read(source / "movements.json");
    Json paths = Json::Array();
    std::vector<std::string> localFiles;
    Json techniqueStalls = Json::Array();
    // The lists are written only after this loop, so an entry that throws leaves the files of
    // earlier tricks but no lists from this run.
    for (const Json& entry : catalogue.Items()) {
        const Json trick = ExpandTrick(entry, movements);
        // filePath starts with a slash, so it is joined to "Tricks" as text first: as a path of
        // its own it would replace the output folder instead of extending it.
        Write(output / ("Tricks" + trick["filePath"].Text()), trick.Dump());
        paths.Add(trick["filePath"]);
        if (entry["local"].AsBool()) localFiles.push_back(trick["fileName"].Text());
        if (entry["miniGame"].AsString() == "technique") {
            // The mini-game plays the trick's first movement as a stall.
            if (entry["type"].AsString() != "Stall")
                throw std::runtime_error(Format("trick {} is no stall", entry["id"]));
            techniqueStalls.Add(entry["id"]);
        }
    }
    Write(output / "LocalTrickCatalog.json", Join(localFiles, "|"));
    Write(output / "Tricks/techniqueStalls.json", techniqueStalls.Dump());
    Write(output / "Tricks/trickPathList.json", Json::Object({{"trickPathList", paths}}).Dump());
}

void WriteDecks(const Files::Path& source, const Files::Path& output) {
    const Json stars = Read(source / "decks.json");
    for (const auto& [star, decks] : stars.Members()) {
        // A deck's place in the star's list, from 0, becomes both its orderId and its file name,
        // so reordering the source renumbers the decks.
        for (std::size_t number = 0; number < decks.Size(); ++number) {
            const Json deck = Json::Object({{"orderId", number}, {"trickIdList", decks[number]}});
            Write(output / Format("Decks/{}/{}.json", star, number), deck.Dump());
        }
    }
}

} // namespace

// The try covers the whole body, so a standard exception from either step ends as one message and
// exit code 1. Decks come first and stay written if the tricks then fail.
int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: neverdrop-tricks SOURCE_FOLDER PACKAGE_FOLDER");
    WriteDecks(arguments[1], arguments[2]);
    WriteTricks(arguments[1], arguments[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "neverdrop-tricks: %s\n", error.what());
    return 1;
}

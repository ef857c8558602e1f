/*
 * Reads the star groups and level bands from one packaged JSON file and draws a random star from a
 * band. The bands name their groups by key, and each name is looked up in the same file's "groups"
 * object. The parsed file and the bands are both built on first use and then shared by every
 * caller.
 */
#include "game/progression/stars/star_group.h"

#include "base/package.h"
#include "base/random.h"

namespace QovGameLogic {
namespace {

const Json& Source() {
    static const Json source = Package::ReadJson("stars/groups.json");
    return source;
}

StarGroup ReadGroup(const Json& stars) {
    return {FromJson<std::vector<ActorList>>(stars)};
}

std::vector<std::shared_ptr<RandomizeStarsGroup>> ReadBands() {
    std::vector<std::shared_ptr<RandomizeStarsGroup>> bands;
    for (const Json& entry : Source()["bands"].Items()) {
        RandomizeStarsGroup band{.MinLevel = entry["MinLevel"].AsInt(), .MaxLevel = entry["MaxLevel"].AsInt()};
        for (const Json& name : entry["StarGroups"].Items())
            band.StarGroups.push_back(ReadGroup(Source()["groups"][name.Text()]));
        bands.push_back(std::make_shared<RandomizeStarsGroup>(std::move(band)));
    }
    return bands;
}

} // namespace

std::vector<StarGroup> StarGroup::LoadAll() {
    std::vector<StarGroup> groups;
    for (const JsonMember& group : Source()["groups"].Members()) groups.push_back(ReadGroup(group.value));
    return groups;
}

// Callers get the same shared bands, so a draw made through one holder also changes
// `m_lastRandomize` for the others.
const std::vector<std::shared_ptr<RandomizeStarsGroup>>& RandomizeStarsGroup::Packaged() {
    static const auto bands = ReadBands();
    return bands;
}

std::vector<ActorList> RandomizeStarsGroup::GetAllActors() const {
    std::vector<ActorList> stars;
    for (const StarGroup& group : StarGroups) stars.insert(stars.end(), group.Actors.begin(), group.Actors.end());
    return stars;
}

ActorList RandomizeStarsGroup::GetRandomizeActor(ActorList onShow) {
    std::vector<ActorList> stars = GetAllActors();
    // With stars A, B and C, A drawn last and B on show, only C can come. If nothing is left,
    // `Default` is remembered, so the next call excludes only the star on show.
    std::erase(stars, m_lastRandomize);
    std::erase(stars, onShow);
    m_lastRandomize = stars.empty() ? ActorList::Default : Random::Shared().Pick(stars);
    return m_lastRandomize;
}

} // namespace QovGameLogic

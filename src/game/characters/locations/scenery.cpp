/*
 * Turns a location id and a time of day into scenery nodes, registered scenes and still pictures.
 * Ids are looked up in one table, whose build functions fill a SetBuilder, and the finished meshes
 * are kept per place and time for the nodes that show them. Add hangs three layers on a node, and
 * the menu backdrop, the scenes and the snapshots all go through it. Nothing is built until a
 * layer is first asked for its draw item.
 */
#include "game/characters/locations/scenery.h"

#include "engine/render/drawable.h"
#include "engine/render/snapshot.h"
#include "game/characters/locations/scenery/sets.h"

namespace QovGameLogic::Scenery {
namespace {

struct Place {
    const char* id;
    void (*build)(SetBuilder&);
};
/// The first stands in for an unknown id, and behind the menu.
constexpr Place Places[] = {{"FranceTallowmere", BuildRooftop},
                            {"Marrowquay", BuildQuay},
                            {"FranceWendlecrest", BuildStreet},
                            {"FranceStadelmoor", BuildStadium}};

constexpr int FirstDayHour = 6, LastDayHour = 18;
/// Before shadows and effects.
constexpr int BackdropOrder = -100;

const Place* Find(std::string_view id) {
    const auto found =
        std::find_if(std::begin(Places), std::end(Places), [&](const Place& place) { return place.id == id; });
    return found == std::end(Places) ? nullptr : found;
}

const Place& FindOrDefault(std::string_view id) {
    const Place* place = Find(id);
    return place ? *place : Places[0];
}

std::string SceneName(const Place& place, TimeOfDay time) {
    return std::string(place.id) + (time == TimeOfDay::Night ? NightSuffix : "");
}

const SetMeshes& MeshesOf(const Place& place, TimeOfDay time) {
    // Outlives every run: what the content holds, which no run changes.
    static std::map<std::pair<const Place*, TimeOfDay>, SetMeshes> built;
    // The key holds the address of a table entry, so callers must pass an element of Places; a
    // copy of one would build the same set again. A map keeps its elements in place, so the
    // returned reference stays good when later sets are added.
    const auto [entry, isNew] = built.try_emplace({&place, time});
    if (isNew) {
        SetBuilder set(time);
        place.build(set);
        entry->second = set.Finish();
    }
    return entry->second;
}

/// Draws one of a scenery's meshes, which are built when first seen: a run that draws nothing never pays for them.
class SceneryLayer : public Drawable {
public:
    // The place is held by reference and has to be an entry of the static table to outlive the
    // node. Whichever layer is drawn first builds the meshes of all three.
    SceneryLayer(const Place& place, TimeOfDay time, Mesh SetMeshes::*mesh, const char* shader, int order)
        : m_place(place), m_time(time), m_mesh(mesh) {
        material = Material::Create(shader);
        sortingOrder = order;
    }

    std::optional<DrawItem> ItemFor(const View&) override {
        return DrawItem{&(MeshesOf(m_place, m_time).*m_mesh), material.get(), node().WorldMatrix()};
    }

private:
    const Place& m_place;
    TimeOfDay m_time;
    Mesh SetMeshes::*m_mesh;
};

SpritePtr Shoot(const Place& place, TimeOfDay time, std::string_view kind, glm::ivec2 pixels, float fieldOfView) {
    return Snapshot("Locations/" + SceneName(place, time) + std::string(kind), pixels,
                    [=, &place](Node& root, Camera& camera) {
                        Add(root, place.id, time);
                        camera.fieldOfView = fieldOfView;
                        camera.Aim({0, 1.4f, -4}, {0, 0.95f, 0});
                    });
}

void BuildLocationScene(Scene& scene, const Place& place, TimeOfDay time) {
    Node& root = scene.AddRoot("Location");
    // The match camera looks along -z.
    root.SetLocalEuler({0, 180, 0});
    Add(root, place.id, time);
}

const std::vector<SceneRegistration> registrations = [] {
    std::vector<SceneRegistration> scenes;
    for (const Place& place : Places) {
        for (const TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night}) {
            // The reference leads to an entry of the static table, so the lambda may keep it after
            // the loop; time is a loop variable and has to be copied. Four places at two times
            // make eight scenes.
            scenes.emplace_back(SceneName(place, time),
                                [&place, time](Scene& scene) { BuildLocationScene(scene, place, time); });
        }
    }
    return scenes;
}();

const SpriteSource pictures{"Locations/", [](std::string_view id) -> SpritePtr {
                                for (const Place& place : Places) {
                                    // Only the table's id is lowered, so the request must already
                                    // be in lower case: marrowquay matches, Marrowquay does not.
                                    // An unknown id gives null here, where Picture would fall back
                                    // to the first place.
                                    if (ToLower(place.id) == id) return Picture(place.id);
                                }
                                return nullptr;
                            }};

} // namespace

TimeOfDay TimeAt(DateTime local) {
    // Only the hour counts and both limits are part of the day, so 18:59 is still day.
    return local.Hour() < FirstDayHour || local.Hour() > LastDayHour ? TimeOfDay::Night : TimeOfDay::Day;
}

Node& Add(Node& parent, std::string_view id, TimeOfDay time) {
    const Place& place = FindOrDefault(id);
    Node& node = parent.AddChild("Scenery");
    node.tag = Tag;
    node.Add<SceneryLayer>(place, time, &SetMeshes::solid, Shaders::Unlit, BackdropOrder);
    node.Add<SceneryLayer>(place, time, &SetMeshes::seeThrough, Shaders::Blended, BackdropOrder);
    // One step later than the other two, so that light is added on top of the finished solid and
    // blended shapes.
    node.Add<SceneryLayer>(place, time, &SetMeshes::light, Shaders::Additive, BackdropOrder + 1);
    return node;
}

Node& AddMenuBackdrop(Node& parent) {
    return Add(parent, Places[0].id, TimeOfDay::Day);
}

SpritePtr Picture(std::string_view id, TimeOfDay time) {
    return Shoot(FindOrDefault(id), time, "", {960, 960}, 48);
}

SpritePtr TallPicture(std::string_view id, TimeOfDay time) {
    return Shoot(FindOrDefault(id), time, "/Tall", {720, 1280}, 60);
}

} // namespace QovGameLogic::Scenery

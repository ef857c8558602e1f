/*
 * Queues scene loads and unloads, then carries them out in a batch with builders found by name.
 * Load, LoadAdditive and Unload just append a Request; CarryOutRequests takes them from the front,
 * lets Build or Remove change the loaded list and raise the events, and then completes the handle.
 * The builders are kept apart from the World, which belongs to one run and holds the loaded
 * scenes, the active one and the queue.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/log.h"
#include "engine/core/immortal.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace nd {
namespace {

enum class Change { LoadSingle, LoadAdditive, Unload };

struct Request {
    Change change;
    std::string name;
    SceneRequest handle;
};

/// Registered before main, so they outlast every run.
using Builders = std::map<std::string, std::function<void(Scene&)>, std::less<>>;

Builders& TheBuilders() {
    return Immortal<Builders>();
}

struct World {
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene persistent{"Persistent"};
    // Null while no scene has been made active; Active() then answers with the persistent one. It
    // does not own the scene, so Remove clears it before the scene is deleted.
    Scene* active = nullptr;
    std::deque<Request> requests;
    Event<const std::string&, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;

    bool IsFresh() {
        return loaded.empty() && persistent.Roots().empty() && !active && requests.empty() && onLoaded.IsEmpty() &&
               onUnloaded.IsEmpty();
    }
};

World& TheWorld() {
    return PerRun<World>();
}

SceneRequest Ask(Change change, std::string name) {
    // The empty braces make a new handle. The copy that is returned shares its state, so
    // completing the queued one completes the caller's too.
    return TheWorld().requests.emplace_back(Request{change, std::move(name), {}}).handle;
}

// Tells whether any of the scenes still had roots, so that callers can repeat it, with
// Lifecycle::DestroyDoomed in between, until a pass finds none.
bool DoomRoots(const std::vector<Scene*>& scenes) {
    bool any = false;
    for (const Scene* scene : scenes) {
        for (Node* root : scene->Roots()) root->Destroy();
        any = any || !scene->Roots().empty();
    }
    return any;
}

void Remove(const std::vector<Scene*>& scenes) {
    World& world = TheWorld();
    // A component may create a root while it is being destroyed.
    while (DoomRoots(scenes)) Lifecycle::DestroyDoomed();

    // Erasing a scene deletes it, so the names are copied first. Handlers hear of the unloads only
    // after all the scenes have left the list and an active scene has been chosen.
    std::vector<std::string> names;
    for (const Scene* scene : scenes) {
        names.push_back(scene->Name());
        if (world.active == scene) world.active = nullptr;
        std::erase_if(world.loaded, [scene](const auto& loaded) { return loaded.get() == scene; });
    }
    // The oldest scene left takes over. After a single load has removed them all there is none,
    // and Build sets the new one.
    if (!world.active && !world.loaded.empty()) world.active = world.loaded.front().get();
    for (const std::string& name : names) world.onUnloaded(name);
}

void Build(const std::string& name, LoadMode mode) {
    World& world = TheWorld();
    // Looked up before anything is removed, so a wrong name cannot cost the scenes that are
    // loaded.
    const auto builder = TheBuilders().find(name);
    if (builder == TheBuilders().end()) return Log::Fault("There is no scene named " + name);
    if (mode == LoadMode::Single) Remove(Scenes::Loaded());

    Scene& scene = *world.loaded.emplace_back(std::make_unique<Scene>(name));
    // Worked out before the new scene is made active for its builder. An additive load hands the
    // role back to the scene that had it. Single is tested by itself because Remove leaves
    // `active` alone when it points to the persistent scene.
    Scene* const activeAfter = mode == LoadMode::Single || !world.active ? &scene : world.active;
    {
        // The inner block ends the barrier before onLoaded is raised, since its handlers are
        // promised components that have woken.
        const WakeBarrier barrier;
        // Whatever the builder creates belongs to its scene.
        world.active = &scene;
        Contain(nullptr, [&] { builder->second(scene); });
        world.active = activeAfter;
    }
    world.onLoaded(name, mode);
}

// An unload that finds no such scene, or only the last one, is skipped but still completes, so a
// routine awaiting it goes on. The persistent scene is not in `loaded` and does not count towards
// that last one.
void CarryOut(const Request& request) {
    if (request.change != Change::Unload) {
        Build(request.name, request.change == Change::LoadSingle ? LoadMode::Single : LoadMode::Additive);
    } else if (Scene* scene = Scenes::Find(request.name); scene && TheWorld().loaded.size() > 1) {
        Remove({scene});
    }
    request.handle.Complete();
}

} // namespace

// The first registration of a name wins: emplace leaves its builder in place and m_registered
// stays false for the second, whose destructor then must not erase the name.
SceneRegistration::SceneRegistration(std::string name, std::function<void(Scene&)> build)
    : m_name{std::move(name)}, m_registered{TheBuilders().emplace(m_name, std::move(build)).second} {
    if (!m_registered) Log::Fault("Two scenes are named " + m_name);
}

SceneRegistration::~SceneRegistration() {
    if (m_registered) TheBuilders().erase(m_name);
}

SceneRequest::SceneRequest() : m_state{std::make_shared<State>()} {}

const SceneRequest& SceneRequest::Then(const Object* owner, Action action) const {
    m_state->completed.Add(owner, std::move(action));
    // The event was already emptied when the request was done, so completing again calls just the
    // action added here.
    if (IsDone()) Complete();
    return *this;
}

Wait SceneRequest::operator co_await() const {
    // The lambda shares the state instead of pointing at this request, which may be gone before
    // the wait is over.
    return Wait{[state = m_state] { return state->done; }};
}

void SceneRequest::Complete() const {
    m_state->done = true;
    // The actions are taken out before they are called, so one that calls Then on the same request
    // does not set the others off again.
    std::exchange(m_state->completed, {})();
}

namespace Scenes {

SceneRequest Load(std::string name, LoadMode mode) {
    return Ask(mode == LoadMode::Single ? Change::LoadSingle : Change::LoadAdditive, std::move(name));
}

SceneRequest LoadAdditive(std::string name) {
    return Ask(Change::LoadAdditive, std::move(name));
}

SceneRequest Unload(std::string name) {
    return Ask(Change::Unload, std::move(name));
}

bool IsLoaded(std::string_view name) {
    return Find(name) != nullptr;
}

// Replays the waiting requests on a count of copies. With two copies of A loaded, and a single
// load of B and an additive load of A waiting, the count for A goes 2, 0, 1. It stops at 0, so an
// unload that finds nothing does not eat into a later load.
bool IsPresent(std::string_view name) {
    const World& world = TheWorld();
    auto copies = std::count_if(world.loaded.begin(), world.loaded.end(),
                                [name](const auto& scene) { return scene->Name() == name; });
    for (const Request& request : world.requests) {
        if (request.change == Change::LoadSingle) copies = 0;
        if (request.name != name) continue;
        copies = request.change == Change::Unload ? std::max(0L, copies - 1) : copies + 1;
    }
    return copies > 0;
}

bool HasWaitingRequests() {
    return !TheWorld().requests.empty();
}

Scene* Find(std::string_view name) {
    for (const auto& scene : TheWorld().loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : TheWorld().loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene& Active() {
    World& world = TheWorld();
    return world.active ? *world.active : world.persistent;
}

void SetActive(Scene& scene) {
    TheWorld().active = &scene;
}

Scene& Persistent() {
    return TheWorld().persistent;
}

bool IsRegistered(std::string_view name) {
    return TheBuilders().contains(name);
}

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : TheBuilders()) names.push_back(name);
    return names;
}

Event<const std::string&, LoadMode>& OnLoaded() {
    return TheWorld().onLoaded;
}

Event<const std::string&>& OnUnloaded() {
    return TheWorld().onUnloaded;
}

void CarryOutRequests() {
    std::deque<Request>& requests = TheWorld().requests;
    // What these loads ask for in turn waits for the next frame.
    for (std::size_t count = requests.size(); count > 0; --count) {
        const Request request = std::move(requests.front());
        // Taken off the queue first, so that IsPresent, asked from an onLoaded handler, does not
        // count the same load as both loaded and waiting.
        requests.pop_front();
        CarryOut(request);
    }
}

void DestroyAll() {
    World& world = TheWorld();
    std::vector<Scene*> scenes = Loaded();
    scenes.push_back(&world.persistent);
    // A component may create a root, even a persistent one, while it is being destroyed.
    while (DoomRoots(scenes)) Lifecycle::DestroyDoomed();
    // Cleared after the nodes are gone, which also drops what their destruction asked for. The
    // persistent scene itself stays, empty, and onUnloaded is not raised.
    world.requests.clear();
    world.active = nullptr;
    world.loaded.clear();
}

} // namespace Scenes
} // namespace nd

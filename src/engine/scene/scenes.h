#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace nd {

enum class LoadMode {
    /// Every loaded scene goes first, and the new one becomes the active scene.
    Single,
    Additive
};

/// Names a scene's builder. Define one at namespace scope beside the builder:
/// `const SceneRegistration registration{"AlertScreen", BuildAlertScene};`
/// One that is destroyed, as a test's local is, takes its name away again.
class SceneRegistration {
public:
    SceneRegistration(std::string name, std::function<void(Scene&)> build);
    SceneRegistration(SceneRegistration&& other) noexcept
        : m_name{std::move(other.m_name)}, m_registered{std::exchange(other.m_registered, false)} {}
    SceneRegistration& operator=(SceneRegistration&&) = delete;
    ~SceneRegistration();

private:
    std::string m_name;
    bool m_registered;
};

/// A load or unload that was asked for. A routine may `co_await` it.
class SceneRequest {
public:
    SceneRequest();

    [[nodiscard]] bool IsDone() const { return m_state->done; }
    /// Calls once it is done, unless `owner` is gone by then.
    const SceneRequest& Then(const Object* owner, Action action) const;
    Wait operator co_await() const;

    /// Called by Scenes.
    void Complete() const;

private:
    struct State {
        bool done = false;
        Event<> completed;
    };
    std::shared_ptr<State> m_state;
};

/// Loads and unloads are carried out at the start of the next frame, in the order they were asked for.
namespace Scenes {

/// Replaces all loaded scenes. An unknown name is a fault, and changes nothing.
SceneRequest Load(std::string name, LoadMode mode = LoadMode::Single);
/// Asking twice gives two copies.
SceneRequest LoadAdditive(std::string name);
/// Takes away the oldest copy. Does nothing when there is none, or when it is the only scene.
SceneRequest Unload(std::string name);

/// False while its load is still waiting; true while its unload is.
[[nodiscard]] bool IsLoaded(std::string_view name);
/// Whether it will be loaded once the waiting requests have been carried out.
[[nodiscard]] bool IsPresent(std::string_view name);
[[nodiscard]] bool HasWaitingRequests();
[[nodiscard]] Scene* Find(std::string_view name);
/// Oldest first.
[[nodiscard]] std::vector<Scene*> Loaded();

/// Where Node::Create puts new roots.
[[nodiscard]] Scene& Active();
void SetActive(Scene& scene);
/// Holds what survives scene changes.
[[nodiscard]] Scene& Persistent();

[[nodiscard]] bool IsRegistered(std::string_view name);
[[nodiscard]] std::vector<std::string> RegisteredNames();

/// After the scene's components have woken, before they start.
Event<const std::string&, LoadMode>& OnLoaded();
Event<const std::string&>& OnUnloaded();

/// Called by the frame.
void CarryOutRequests();
/// Destroys every scene, the persistent one included, and forgets what was asked for. Called by Application::Reset.
void DestroyAll();

} // namespace Scenes
} // namespace nd

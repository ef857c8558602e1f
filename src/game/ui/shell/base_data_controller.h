#pragma once

#include "game/data/data_controller.h"

namespace QovGameLogic {

/// The controller of a scene that is opened with a record, which it receives when it starts.
template <class T>
class BaseDataController : public Component {
public:
    /// A scene that is open already gets a second copy only with `ignoreDuplicatedScenes`.
    static void Show(T data, const std::string& sceneName, LoadMode mode = LoadMode::Additive,
                     bool ignoreDuplicatedScenes = false) {
        DataController::Add(std::move(data));
        const bool refused = mode == LoadMode::Additive && !ignoreDuplicatedScenes && Scenes::IsPresent(sceneName);
        if (!sceneName.empty() && !refused) Scenes::Load(sceneName, mode);
    }
    static void Hide(const std::string& sceneName) { Scenes::Unload(sceneName); }

    void Start() override { Initialize(DataController::Get<T>()); }

protected:
    virtual void Initialize(const T& data) = 0;
};

} // namespace QovGameLogic

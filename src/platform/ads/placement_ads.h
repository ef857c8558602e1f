#pragma once

#include <memory>
#include <set>
#include <string>

#include "base/enum.h"

namespace nd::platform {

ND_ENUM(AdShowResult, Failed, Skipped, Finished);

class PlacementListener {
public:
    virtual ~PlacementListener() = default;
    virtual void OnError(const std::string& message) = 0;
    virtual void OnFinished(AdShowResult result) = 0;
};

/// The stand-in for a network that sells ads by placement. Each show answers its own listener, once.
class PlacementAds {
public:
    /// An interstitial, which needs no loading.
    static constexpr const char* DefaultPlacement = "video";

    void Initialize(const std::string& gameId, bool testMode);
    void Load(const std::string& placement);
    [[nodiscard]] bool IsReady(const std::string& placement) const { return m_ready.contains(placement); }
    void Show(const std::string& placement, std::shared_ptr<PlacementListener> listener);

private:
    bool m_initialized = false;
    std::set<std::string> m_ready;
};

} // namespace nd::platform

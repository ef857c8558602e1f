#pragma once

#include <memory>
#include <string>

#include "platform/ads/house_clip.h"

namespace nd::platform {

/// The stand-in for a network that sells ads by unit: each is loaded, shown once, and replaced. Hold it by shared_ptr.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    /// Calls back in the next frame.
    static void InitializeNetwork(Action ready);

    AdUnit(AdKind kind, std::string id) : m_kind{kind}, m_id{std::move(id)} {}

    /// Answers in the next frame.
    void Load();
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }
    void Show();

    Event<> loaded;
    Event<const std::string&> failedToLoad, failedToShow;
    /// A rewarded ad that was watched to its end raises `earned` just before `closed`.
    Event<> earned, closed;

private:
    AdKind m_kind;
    std::string m_id;
    bool m_loaded = false;
};

} // namespace nd::platform

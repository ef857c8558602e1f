#pragma once

#include "base/process_state.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace nd::platform {

enum class AdKind { Interstitial, Rewarded };

/// One showing of the clip that both stand-in ad networks serve. It outlasts scene changes, holds the game still as a
/// real ad would, and ends by itself or when it is closed.
class HouseClip : public Component {
public:
    using Ended = std::function<void(bool watchedToTheEnd)>;

    /// While false there is nothing to load or show, as when a network has no ad to sell.
    static inline bool inStock = true;
    static inline const StartState inStockAtStart{inStock};
    /// The game draws the clip, under its node.
    static inline Event<HouseClip&> OnShown;
    static inline const StartState OnShownAtStart{OnShown};

    /// False, with no call to `ended`, when it is out of stock or already playing.
    static bool Play(AdKind kind, Ended ended);

    HouseClip(AdKind kind, Ended ended) : m_kind{kind}, m_ended{std::move(ended)} {}

    [[nodiscard]] AdKind Kind() const { return m_kind; }
    [[nodiscard]] float Length() const;
    [[nodiscard]] float Elapsed() const { return m_elapsed; }
    void Close();

    void LateUpdate() override;

private:
    void HoldGame();

    AdKind m_kind;
    Ended m_ended;
    float m_elapsed = 0;
    float m_gameTimeScale = 0;
};

} // namespace nd::platform

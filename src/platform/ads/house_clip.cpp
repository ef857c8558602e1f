#include "platform/ads/house_clip.h"

#include "engine/scene/look_up.h"
#include "engine/time/time.h"

namespace nd::platform {
namespace {

constexpr float InterstitialSeconds = 3, RewardedSeconds = 5;

} // namespace

bool HouseClip::Play(AdKind kind, Ended ended) {
    if (!inStock || FindComponent<HouseClip>()) return false;
    const WakeBarrier barrier;
    auto& clip = Node::CreatePersistent("HouseClip").Add<HouseClip>(kind, std::move(ended));
    clip.HoldGame();
    OnShown(clip);
    return true;
}

float HouseClip::Length() const {
    return m_kind == AdKind::Rewarded ? RewardedSeconds : InterstitialSeconds;
}

void HouseClip::LateUpdate() {
    if (IsDoomed()) return;
    HoldGame();
    m_elapsed += Time::UnscaledDelta();
    if (m_elapsed >= Length()) Close();
}

/// A scene that loads beneath the clip may set a time scale of its own, which is then the one to come back to.
void HouseClip::HoldGame() {
    if (Time::Scale() == 0) return;
    m_gameTimeScale = Time::Scale();
    Time::SetScale(0);
}

void HouseClip::Close() {
    if (IsDoomed()) return;
    HoldGame();
    Time::SetScale(m_gameTimeScale);
    node().Destroy();
    m_ended(m_elapsed >= Length());
}

} // namespace nd::platform

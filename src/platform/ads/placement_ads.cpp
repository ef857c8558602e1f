/*
 * Serves ads by placement from HouseClip: Load marks a placement as ready, and Show answers its
 * listener with an error at once or with a result when the clip ends.
 */
#include "platform/ads/placement_ads.h"

#include "base/log.h"
#include "platform/ads/house_clip.h"

namespace nd::platform {

void PlacementAds::Initialize(const std::string& gameId, bool testMode) {
    m_initialized = true;
    Log::Info("Placement ads are set up for " + gameId + (testMode ? ", in test mode" : ""));
}

void PlacementAds::Load(const std::string& placement) {
    if (!m_initialized || !HouseClip::inStock) return;
    m_ready.insert(placement);
    Log::Info("Ready to show " + placement);
}

void PlacementAds::Show(const std::string& placement, std::shared_ptr<PlacementListener> listener) {
    // Every placement but the default one counts as rewarded.
    const AdKind kind = placement == DefaultPlacement ? AdKind::Interstitial : AdKind::Rewarded;
    const auto end = [listener](bool watchedToTheEnd) {
        listener->OnFinished(watchedToTheEnd ? AdShowResult::Finished : AdShowResult::Skipped);
    };
    if (m_initialized && HouseClip::Play(kind, end)) return;
    // After a refusal IsReady is false until a Load succeeds.
    m_ready.erase(placement);
    listener->OnError("no ad for " + placement);
}

} // namespace nd::platform

#include "game/competitions/announcements/feature_interstitial_controller.h"

#include <deque>

#include "engine/ui/text.h"
#include "game/competitions/announcements/feature_artwork.h"
#include "game/data/data_controller.h"

namespace QovGameLogic {
namespace {

using Announcement = FeatureInterstitialController::FeatureInterstitalStruct;

/// Level 3 brings the champions and the first season at once, and each has someone waiting for it to close.
std::deque<Announcement> waiting;
const StartState waitingAtStart{[] { waiting.clear(); }, [] { return waiting.empty(); }};

void Open(Announcement announcement) {
    DataController::Add(std::move(announcement));
    Scenes::LoadAdditive(FeatureInterstitialController::SCENE_NAME);
}

} // namespace

void FeatureInterstitialController::Show(std::string Title, std::string SubTitle, std::string Description,
                                         std::string FeaturePrefab, Action OnClose) {
    Announcement announcement{std::move(Title), std::move(SubTitle), std::move(Description), std::move(FeaturePrefab),
                              std::move(OnClose)};
    if (Scenes::IsPresent(SCENE_NAME)) return waiting.push_back(std::move(announcement));
    Open(std::move(announcement));
}

void FeatureInterstitialController::Hide() {
    if (!Scenes::IsPresent(SCENE_NAME)) return;
    Scenes::Unload(SCENE_NAME);
    if (waiting.empty()) return;
    Open(std::move(waiting.front()));
    waiting.pop_front();
}

void FeatureInterstitialController::Wake() {
    const auto announcement = DataController::Get<Announcement>();
    m_title->SetText(announcement.Title);
    m_subTitle->SetText(announcement.SubTitle);
    m_description->SetText(announcement.Description);
    BuildFeatureArtwork(*m_featureParent, announcement.FeaturePrefab);
}

void FeatureInterstitialController::OnDestroy() {
    // Swept away by a change of scene, which has also taken those who waited.
    if (!m_closed) waiting.clear();
}

void FeatureInterstitialController::Close() {
    if (std::exchange(m_closed, true)) return;
    const Action onClose = DataController::Get<Announcement>().OnClose;
    DataController::Remove<Announcement>();
    if (onClose) onClose();
    Hide();
}

} // namespace QovGameLogic

/*
 * Shows an announcement window and calls back when it closes. Show queues the window, and on its
 * turn Open stores the announcement in DataController and loads the scene, whose Wake reads it
 * back. Close takes it out again.
 */
#include "game/competitions/announcements/feature_interstitial_controller.h"

#include "engine/ui/text.h"
#include "game/competitions/announcements/feature_artwork.h"
#include "game/data/data_controller.h"
#include "game/ui/shell/window_turns.h"

namespace QovGameLogic {
namespace {

using Announcement = FeatureInterstitialController::FeatureInterstitalStruct;

void Open(Announcement announcement) {
    // Has to come before the scene loads, because Wake fetches the announcement from here.
    DataController::Add(std::move(announcement));
    Scenes::LoadAdditive(FeatureInterstitialController::SCENE_NAME);
}

} // namespace

void FeatureInterstitialController::Show(std::string Title, std::string SubTitle, std::string Description,
                                         std::string FeaturePrefab, Action OnClose) {
    // Level 3 brings the champions and the first season at once, with its bag before them.
    WindowTurns::Open(
        [announcement = Announcement{std::move(Title), std::move(SubTitle), std::move(Description),
                                     std::move(FeaturePrefab), std::move(OnClose)}] { Open(announcement); });
}

void FeatureInterstitialController::Hide() {
    if (Scenes::IsPresent(SCENE_NAME)) Scenes::Unload(SCENE_NAME);
}

void FeatureInterstitialController::Wake() {
    const auto announcement = DataController::Get<Announcement>();
    m_title->SetText(announcement.Title);
    m_subTitle->SetText(announcement.SubTitle);
    m_description->SetText(announcement.Description);
    BuildFeatureArtwork(*m_featureParent, announcement.FeaturePrefab);
}

void FeatureInterstitialController::Close() {
    // A second press while the scene is going away must not look for the announcement that the
    // first one removed.
    if (std::exchange(m_closed, true)) return;
    // Copied before the removal, and called only after Hide, so the callback may open something
    // new.
    const Action onClose = DataController::Get<Announcement>().OnClose;
    DataController::Remove<Announcement>();
    Hide();
    if (onClose) onClose();
}

} // namespace QovGameLogic

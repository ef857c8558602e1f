/*
 * Draws one numbered challenge disc and starts its challenge when tapped. Create builds the nodes,
 * then Initialize derives the look, which decides the disc's colours, the lock and whether a tap
 * is refused. A tap that is let through goes by way of the energy manager to CallChallenge, except
 * in the edition where all challenges are free, which skips both the lock and the energy.
 */
#include "game/progression/champions/map/champions_map_button.h"

#include "game/app/edition/app_events_controller.h"
#include "game/kit/kit.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

using Rooftops::Look;

constexpr float Radius = 56;
constexpr float Lip = 12;

} // namespace

ChampionsMapButton& ChampionsMapButton::Create(Node& slot, std::string name) {
    const WakeBarrier barrier;
    // Wider than the disc, to be easy to hit.
    Node& root = slot.AddChild(std::move(name), Place::Centre(0, -32, 220, 170));
    auto& button = root.Add<ChampionsMapButton>();
    kit::Tappable(root, Bind(button, &ChampionsMapButton::PlayChallenge));

    kit::Sketch(root, "Disc", Place::Fill(), Bind(button, &ChampionsMapButton::PaintDisc));
    button.m_numberText =
        kit::Number(root, {.name = "Number", .place = Place::Centre(100, 90), .size = 72, .outlined = true});
    button.Stars = kit::Rating(root, {.place = Place::Centre(0, -96, 200, 90), .arched = true});
    button.m_comboBadgePerfect = ComboBadge::Create(root, Place::Centre(-84, 34, 54, 54), ComboBadge::Kind::AllPerfect);
    button.m_comboBadge = ComboBadge::Create(root, Place::Centre(84, 34, 54, 54), ComboBadge::Kind::NoMiss);
    return button;
}

void ChampionsMapButton::PaintDisc(Painter& painter, Vec2 size) const {
    constexpr kit::Tone Tones[] = {kit::Tone::Disabled, kit::Tone::Primary, kit::Tone::Secondary};
    // Indexed by the look, so the tones must keep the order of Look: Locked, Next, Won.
    const kit::ToneColors& colors = kit::ColorsOf(Tones[static_cast<int>(m_look)]);
    const Vec2 centre = size / 2.0f;
    // The lip is the same circle 12 points lower and is painted first, so the face covers all but
    // a crescent at its foot.
    painter.Circle(centre + Vec2{0, Lip}, Radius, {.fill = colors.lip, .border = kit::Border, .borderColor = kit::Ink});
    painter.Circle(centre, Radius, {.fill = colors.Face(), .border = kit::Border, .borderColor = kit::Ink});
    if (m_showsLock) painter.Icon("lock", centre, 58, kit::Mute);
}

void ChampionsMapButton::Initialize(int number, ChampionTrickPtr trick, const ChampionSave* save, bool isLastAvailable,
                                    ChampionStagePtr stage) {
    // Stored before ShowResult runs, since that reads maxPoints from the stored trick.
    championTrick = std::move(trick);
    m_currentStage = std::move(stage);
    const bool isFree = AppEventsController::Settings().FreeAllChampionsChallenge;
    // A save outranks isLastAvailable, so a won challenge has the Won look. With free challenges
    // an unwon one can still be Locked in colour, yet it shows its number instead of the lock.
    m_look = save ? Look::Won : isLastAvailable ? Look::Next : Look::Locked;
    m_showsLock = m_look == Look::Locked && !isFree;

    m_numberText->SetText(ToText(number));
    m_numberText->node().SetActive(!m_showsLock);
    for (Node* earned : {&Stars->node(), &m_comboBadgePerfect->node(), &m_comboBadge->node()})
        earned->SetActive(save != nullptr);
    if (save) ShowResult(*save);
    if (isLastAvailable) ShowAsNext();
}

/// The disc steps down to the roof's edge, to make room for the star.
void ChampionsMapButton::ShowAsNext() {
    constexpr float Drop = 112;
    // Anchored positions count upwards and Place counts downwards, so -112 here and 112 for the
    // glow meet at the same point below the roof's middle. This replaces the 32 points of lift
    // given in Create.
    node().SetAnchoredPosition({0, -Drop});
    kit::Pulse(node(), 0.06f);
    // The glow is a child of the slot, not of the disc, and goes first so that it lies behind the
    // disc.
    kit::Glow(*node().Parent(), {.place = Place::Centre(0, Drop, 300, 300), .color = kit::Volt}).node().MoveToFirst();
}

void ChampionsMapButton::ShowResult(const ChampionSave& save) {
    const auto show = [](ComboBadge& badge, bool earned) {
        earned ? badge.HandlePerfectCombo() : badge.HandleDisableCombo();
    };
    Stars->SetEarned(save.Stars);
    show(*m_comboBadgePerfect, save.Points >= championTrick->maxPoints);
    show(*m_comboBadge, championTrick->LoadPlayerResultNoMiss() == 1);
}

void ChampionsMapButton::PlayChallenge() {
    if (AppEventsController::Settings().FreeAllChampionsChallenge) return CallChallenge();
    if (m_look == Look::Locked) {
        AlertBox::Alert(Localized("ChallengeLocked"), Localized("NeedToPlayTheLastChallenge"), AlertBox::ALERT_OK, {},
                        {}, {}, false, AlertPicture::Locked);
        return;
    }
    // The challenge starts from the callback and only on Success; with another status this code
    // does nothing more.
    EnergyManager::instance()->ConsumeEnergy(Guard(this, [this](EnergyRequestStatus status) {
        if (status == EnergyRequestStatus::Success) CallChallenge();
    }));
}

void ChampionsMapButton::CallChallenge() {
    ChampionManager::StartChampionChallenge(championTrick, m_currentStage, AppEventsController::instance());
}

} // namespace QovGameLogic

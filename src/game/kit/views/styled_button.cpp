/*
 * Animates a button's press and keeps its colours in step with its tone. Update moves the press
 * value towards 1 while held and springs it back after release, and passes it on only when it
 * changes.
 */
#include "game/kit/views/styled_button.h"

#include "game/kit/art/surfaces.h"
#include "game/kit/views/motion.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic::kit {
namespace {

constexpr float PressSeconds = 0.06f, ReleaseSeconds = 0.16f;
constexpr float PressedShrink = 0.06f;

} // namespace

void StyledButton::OnEnable() {
    ShowTone();
}

void StyledButton::Update() {
    ShowTone();
    const float before = m_press;
    if (IsPressed()) {
        m_releasedFrom = m_press = MoveTowards(m_press, 1, Time::UnscaledDelta() / PressSeconds);
        m_sinceRelease = 0;
    } else if (m_releasedFrom != 0) {
        m_sinceRelease += Time::UnscaledDelta();
        if (m_sinceRelease >= ReleaseSeconds) m_releasedFrom = 0;
        // At the end m_releasedFrom is already 0, so the press lands on exactly 0 and this branch
        // rests until the next press.
        m_press = m_releasedFrom * (1 - Eased(Ease::OutBack, m_sinceRelease / ReleaseSeconds));
    }
    if (m_press != before) ShowPress();
}

void StyledButton::OnClick() {
    // A tap can begin and end within one frame, and should still be seen.
    m_releasedFrom = 1;
    m_sinceRelease = 0;
    if (!sound.empty()) SoundManager::instance()->PlaySound(sound);
    nd::Button::OnClick();
}

void StyledButton::ShowTone() {
    // The remembered tone starts empty, so the first call with a recolor set always colours the
    // face.
    if (recolor && std::exchange(m_shownTone, ShownTone()) != ShownTone()) recolor(ShownTone());
}

void StyledButton::ShowPress() {
    if (face) {
        const float lip = art::LipOf(node().Size().y), drop = m_press * (lip - 2);
        // The two insets always add up to the lip, so the face moves down without changing its
        // height.
        face->SetPlacement(Place::Fill(0, drop, 0, lip - drop));
    } else {
        node().GetOrAdd<Motion>().squeeze = PressedShrink * m_press;
    }
}

} // namespace QovGameLogic::kit

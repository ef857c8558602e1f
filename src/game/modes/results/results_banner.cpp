/*
 * Restyles the headline for an outcome and then bumps its node; any verdict but a win, `None`
 * included, gets the alert tone.
 */
#include "game/modes/results/results_banner.h"

#include "game/kit/theme.h"
#include "game/kit/views/motion.h"
#include "game/kit/views/plated_text.h"

namespace QovGameLogic {
namespace {

constexpr float HeadlineSize = 92;

} // namespace

void ResultsBanner::Call(Verdict verdict) {
    m_verdict = verdict;
    const kit::ToneColors& colors = kit::ColorsOf(verdict == Verdict::Win ? kit::Tone::Primary : kit::Tone::Alert);
    headline->style = kit::Type(Font::Display, HeadlineSize);
    // The style is built anew just above, so a repeated call never outlines twice.
    if (verdict != Verdict::Win) headline->style = kit::Outlined(headline->style);
    headline->color = colors.text;
    headline->plate.fill = colors.Face();
    kit::Bump(headline->node());
}

} // namespace QovGameLogic

/*
 * Lets Paint calls pass until there is a match with tricks, then draws that match's card art,
 * portrait, letters, icons and emoji over one another in a single pass, and draws nothing after
 * that.
 */
#include "game/match/hud/hud_warm_up.h"

#include "engine/paint/painter.h"
#include "engine/paint/sprite.h"
#include "game/kit/theme.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {

void HudWarmUp::Paint(Painter& painter, Vec2 size) {
    const BaseGameController* match = GameManager::Instance();
    // The exchange must stay last: the earlier tests short-circuit it, so m_done is set only once
    // there are tricks to draw. Put first, it would spend the one pass on an empty match.
    if (!match || match->trickList.empty() || std::exchange(m_done, true)) return;
    const Vec2 centre = size / 2.0f;
    painter.Fade(0.01f);
    for (const TrickPtr& trick : match->trickList) {
        const SpritePtr art = Sprites::Load("TrickCards/Illustrations/" + trick->spriteFilename);
        if (art) painter.Image(*art, Area::Of(size));
    }
    // A mini-game's intro shows the star's portrait, which is drawn from the figure.
    const std::string& star = match->MiniGameStar();
    // A match without a star gives an empty name, which skips the load instead of asking for the
    // bare folder.
    if (const SpritePtr portrait = star.empty() ? nullptr : Sprites::Load("Actor_image/" + star))
        painter.Image(*portrait, Area::Of(size));
    painter.TextAt("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!×", centre, kit::Type(Font::Display, size.y));
    painter.TextAt("0123456789+,", centre, kit::Type(Font::Number, size.y));
    // A mini-game's intro explains it in sentences.
    painter.TextAt("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!.,", centre, kit::Type(Font::Body, size.y));
    for (const char* icon : {"star", "check", "check-all", "close"}) painter.Icon(icon, centre, size.y, kit::White);
    painter.Emoji("🔥", centre, size.y);
}

} // namespace QovGameLogic

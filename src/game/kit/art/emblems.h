#pragma once

#include "game/prelude.h"

#include "engine/paint/painter.h"
#include "engine/paint/sprite.h"
#include "game/kit/theme.h"

/// The kit's small pictures, for use inside a drawing. Each is given by its centre and its radius.
namespace QovGameLogic::kit::art {

void Coin(Painter& painter, Vec2 centre, float radius);
void Gem(Painter& painter, Vec2 centre, float radius);
void Bolt(Painter& painter, Vec2 centre, float radius);
void Experience(Painter& painter, Vec2 centre, float radius);
void Ball(Painter& painter, Vec2 centre, float radius, float turnDegrees = 0);
void Star(Painter& painter, Vec2 centre, float radius, bool earned = true, float turnDegrees = 0);
/// A four-pointed glint.
void Spark(Painter& painter, Vec2 centre, float radius, Color color = White);
/// The jagged seal behind a discount.
void Burst(Painter& painter, Vec2 centre, float radius, Color color = Volt);
void GradeMark(Painter& painter, Vec2 centre, float radius, Mark mark);
/// A round sign in the grades' marks' way: an icon of the icon font on a disc of that colour.
void Sign(Painter& painter, Vec2 centre, float radius, std::string_view icon, Color fill);
/// The game's name, 690 by 280 points at scale 1.
void Logo(Painter& painter, Vec2 centre, float scale);

} // namespace QovGameLogic::kit::art

/// The same as sprites. `Sprites::Load` has them as "Kit/Coin", "Kit/Gem" and so on.
namespace QovGameLogic::kit {

SpritePtr CoinSprite();
SpritePtr GemSprite();
SpritePtr BoltSprite();
SpritePtr ExperienceSprite();
SpritePtr BallSprite();
SpritePtr StarSprite(bool earned = true);
SpritePtr SparkSprite();
SpritePtr BurstSprite();
SpritePtr MarkSprite(Mark mark);
/// The signs of a notice, of a question and of something locked.
SpritePtr NoticeSprite();
SpritePtr QuestionSprite();
SpritePtr LockedSprite();
SpritePtr LogoSprite();

} // namespace QovGameLogic::kit

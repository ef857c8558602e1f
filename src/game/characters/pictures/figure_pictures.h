#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "game/characters/cosmetics/cosmetic_profile.h"

// Pictures rendered from the figure, on a transparent background, when they are first drawn. `Sprites::Load` has them
// under these paths:
//
//   Actor_image/<star>                 head and shoulders of a star, of "Velka" or of the "Coach"
//   StarRoadStars/<star>               the same people from head to foot
//   StarGroups/<clip>/<star>           from head to foot, in one of the poses of a group
//   Art/Signatures/<star>              an autograph, in white
//   Speakers/<person>                  Coach, Player, Rival, SwipePlayer, StallPlayer, from the waist up
//   Avatars/<any text>                 a face that is always the same for the same text
//   UI/defaultAvatar                   the default look's face
//   CosmeticSkins/<id>/<id>_<skin>     an item in a skin
namespace QovGameLogic {

struct TexturePack;

/// Square: the face, close enough for a small round avatar.
SpritePtr LookAvatar(const CosmeticProfile& look);
/// Square: head and shoulders.
SpritePtr LookPortrait(const CosmeticProfile& look);
/// 8 wide by 7 high: from the waist up, with a raised fist.
SpritePtr LookHalfFigure(const CosmeticProfile& look);
/// The parts of a half figure's picture that the figure fills, of any look, in shares of the picture from its top
/// left: the head with its hair, then the body with the raised arm. The rest of the picture is clear.
const std::vector<Area>& HalfFigureInk();
/// 2 wide by 3 high: from head to foot, with a foot on the ball.
SpritePtr LookFullFigure(const CosmeticProfile& look);

/// The clips whose first frames the figures of a group stand in, place by place: a row of stars all in one pose looks
/// like a row of copies. A longer group starts the list again, so that neighbours still differ.
const std::vector<std::string>& GroupPoses();
/// Those of the group's poses that keep both hands below the head, for a list whose rows cut their figures just above
/// it: a raised fist there would be cut off.
const std::vector<std::string>& RowPoses();
/// A star's full figure, as the figure at `place` (from 0) of a group stands. Null for an unknown star.
SpritePtr GroupFigure(std::string_view star, std::size_t place);
/// A star's full figure, as the figure in that row (from 0) of a list stands.
SpritePtr RowFigure(std::string_view star, std::size_t row);
/// The clip that a full figure stands in; empty for any other picture.
std::string PoseShownBy(const Sprite& picture);

/// Square: an item in one skin, or its first when the code is unknown. Null for an unknown item.
SpritePtr ItemPicture(std::string_view itemId, std::string_view skinCode);
/// Square: a disc in a skin's colours.
SpritePtr SkinSwatch(const TexturePack& skin);

/// A look put together from the shop's items, always the same for the same seed.
CosmeticProfile RandomLook(std::string_view seed);

} // namespace QovGameLogic

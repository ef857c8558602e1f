/*
 * Builds an announcement's picture from a JSON record that names three stars and an emblem. The
 * pieces are added from back to front: glow, side stars, middle star, emblem and sparkles.
 */
#include "game/competitions/announcements/feature_artwork.h"

#include "base/package.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

/// Three stars around an emblem.
struct Artwork {
    std::string left, middle, right;
    std::string emblem;
    ND_FIELDS(left, middle, right, emblem)
};

/// The middle star, in front, takes the group's second pose, as the liveliest.
void AddStar(Node& parent, const std::string& star, std::size_t pose, const Placement& place) {
    // The pose picks this star's part in the group figure, so the three calls pass different
    // numbers.
    kit::Picture(parent, {.name = star, .place = place, .sprite = GroupFigure(star, pose)});
}

} // namespace

void BuildFeatureArtwork(Node& parent, const std::string& name) {
    const auto artwork =
        ParseRecord<Artwork>(Package::ReadText(Format("FeaturesInterstitial/{0}.json", name)).value_or(""));
    if (!artwork) return;

    const WakeBarrier barrier;
    kit::Glow(parent, {.color = kit::Sun.WithAlpha(0.6f)});
    AddStar(parent, artwork->left, 0, Place::BottomLeft(-10, 70, 420, 630));
    AddStar(parent, artwork->right, 2, Place::BottomRight(-10, 70, 420, 630));
    // Comes after the side stars to stand in front of them, and is larger at the same 2:3
    // proportions.
    AddStar(parent, artwork->middle, 1, Place::Bottom(0, 500, 750));
    kit::Bob(
        kit::Icon(parent, {.name = "Emblem", .place = Place::Top(-10, 170, 170), .emoji = artwork->emblem}).node());
    kit::Sparkles(parent);
}

} // namespace QovGameLogic

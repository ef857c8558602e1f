#include "game/competitions/announcements/feature_artwork.h"

#include "base/package.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

/// Three stars around an emblem.
struct Artwork {
    std::string left, middle, right;
    std::string emblem;
    ND_FIELDS(left, middle, right, emblem)
};

void AddStar(Node& parent, const std::string& star, const Placement& place) {
    kit::Picture(parent, {.name = star, .place = place, .sprite = Sprites::Load("StarRoadStars/" + star)});
}

} // namespace

void BuildFeatureArtwork(Node& parent, const std::string& name) {
    const auto artwork =
        ParseRecord<Artwork>(Package::ReadText(Format("FeaturesInterstitial/{0}.json", name)).value_or(""));
    if (!artwork) return;

    const WakeBarrier barrier;
    kit::Glow(parent, {.color = kit::Sun.WithAlpha(0.6f)});
    AddStar(parent, artwork->left, Place::BottomLeft(-10, 70, 420, 630));
    AddStar(parent, artwork->right, Place::BottomRight(-10, 70, 420, 630));
    AddStar(parent, artwork->middle, Place::Bottom(0, 500, 750));
    kit::Bob(
        kit::Icon(parent, {.name = "Emblem", .place = Place::Top(-10, 170, 170), .emoji = artwork->emblem}).node());
    kit::Sparkles(parent);
}

} // namespace QovGameLogic

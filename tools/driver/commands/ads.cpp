/*
 * Lets a script switch the house clip's stock on with `ads up` and off with `ads down`; other
 * words are a Failure.
 */
#include "driver/command.h"
#include "platform/ads/house_clip.h"

namespace QovGameLogic::driving {
namespace {

void Ads(Driver&, Words& words) {
    const std::string state = words.Next();
    if (state != "up" && state != "down") throw Failure{"the ad network can be up or down"};
    platform::HouseClip::inStock = state == "up";
}

const CommandRegistration ads{"ads", Ads};

} // namespace
} // namespace QovGameLogic::driving

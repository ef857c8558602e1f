/*
 * Lists the training bags on offer and sells one for gems or gives it free, reading the offers
 * from the title data on each call, so that the price comes from there and not from the request.
 */
#include "protocol/store_offers.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"

#include <algorithm>

namespace nd::service {
namespace {

constexpr const char* Mode = "intenseTraining";

protocol::TrainingStore LoadTrainingAppStore(Call& call) {
    return {FromJson<std::vector<protocol::TrainingOffer>>(call.data.TitleData(Mode))};
}

/// The game asks for a free bag in the same words for the day's video and for the store's lesson.
bool TryTakeFreeBag(Player& player, const std::string& type) {
    // The day's video is tried first, and the lesson only when that fails. A second video request
    // on one day therefore uses up the lesson, which is there once for all types together.
    return (type == protocol::VideoTrainingType && TryUse(player, "videoTraining", Period::Day)) ||
           TryUse(player, "lessonTraining", Period::Ever);
}

/// A refusal is a plain text.
protocol::OrRefusal<protocol::PaidBag> PurchaseTraining(Call& call, const Argument& argument) {
    const std::string mode = argument["trainingMode"].OneOf({Mode});
    const std::string type = argument["trainingType"].Text();
    const bool free = argument["isTutorial"].BoolOr(false);

    const auto offers = FromJson<std::vector<protocol::TrainingOffer>>(call.data.TitleData(Mode));
    const auto offer = std::ranges::find(offers, type, &protocol::TrainingOffer::type);
    // The price is read through `offer` below, so this relies on Reject not returning. A free bag
    // must be on offer too.
    if (offer == offers.end()) argument["trainingType"].Reject("is not on sale");

    // Payment or free use is settled before the bag is granted, so a refusal leaves the player
    // without one.
    const bool paid =
        free ? TryTakeFreeBag(call.player, type) : call.player.TrySpend(protocol::Currency::Gems, offer->cost);
    if (!paid) return protocol::OrRefusal<protocol::PaidBag>::Refused("Error: not enough gems");
    return {{{}, GrantBag(call.player, *call.data.FindBag(type), mode)}};
}

const ServerFunction loadTrainingAppStore{protocol::functions::LoadTrainingAppStore, LoadTrainingAppStore};
const ServerFunction purchaseTraining{
    protocol::functions::PurchaseTraining, PurchaseTraining,
    R"({"trainingMode": "intenseTraining", "trainingType": "bronze", "isTutorial": false, "chargeKey": "1767000000000-3"})"};

} // namespace
} // namespace nd::service

/*
 * Builds the banner's dialog once for every kind of prize. All four behaviours sit on it and share
 * the title, description and picture, and the controller starts the one that fits. The parts that
 * some kinds do not need begin hidden, and the behaviour that runs turns on its own.
 */
#include "game/economy/banners/banner_controller.h"
#include "game/economy/banners/banner_kinds.h"
#include "game/economy/banners/base_ads_banner.h"
#include "game/economy/banners/base_banner_interstitial_behaviour.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

void BuildBanner(Scene& scene) {
    const kit::ModalParts modal = kit::Modal(scene, {.tone = kit::Tone::Video, .onClose = BannerController::Close});
    AddBackKey(*modal.close);

    Node& stage = modal.body.AddChild("Prize", kit::FullWidth(modal.body, 420));
    kit::Rays(stage, {.place = Place::Centre(520, 520)});
    Image& picture = kit::Picture(stage, {.place = Place::Centre(440, 340)});
    kit::CardView& card = kit::Card(stage, {.place = Place::Centre(290, 378)});
    Text& description = kit::Body(modal.body, {.name = "Description"});
    auto& watch = kit::VideoButton(modal.actions, {.name = "WatchButton", .key = "BannerWatch"});
    auto& buy = kit::Button(modal.actions, {.name = "PurchaseButton", .text = "..."});
    // The card is turned on by ShowOffer and the buttons by StartPayment, so a kind that uses none
    // of them leaves no stray widget.
    for (Node* optional : {&card.node(), &watch.node(), &buy.node()}) optional->SetActive(false);

    // The controller looks for the behaviours on its own node, so they must be added to the same
    // one.
    modal.Add<BannerController>();
    modal.Add<CardBannerPurchaseBehaviour>()->cardInfo = card;
    modal.Add<CoinBannerPurchaseBehaviour>();
    modal.Add<CosmeticBannerPurchaseBehaviour>();
    const auto removeAds = modal.Add<RemoveAdsBannerPurchaseBehaviour>();
    removeAds->purchaseButton = buy;
    // The label reads "..." until the store has loaded and the price replaces it.
    removeAds->m_price = buy.label;
    // Found through the base class, so another kind paid for by video gets its button here without
    // a new line.
    for (auto* kind : modal.root.GetAllInChildren<BaseAdsBanner>(Inactive::Include)) kind->adsButton = watch;
    for (auto* kind : modal.root.GetAllInChildren<BaseBannerInterstitialBehaviour>(Inactive::Include)) {
        kind->title = modal.title;
        kind->description = description;
        kind->currentImage = picture;
    }
}

const SceneRegistration registration{BannerController::SCENE_NAME, BuildBanner};

} // namespace

} // namespace QovGameLogic

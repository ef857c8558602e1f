/*
 * Sells the supporter pack from a store tile and resumes a grant that stopped halfway. A completed
 * order sets the purchase mark and starts SupporterPackGrant, whose stored progress then decides
 * what the tile offers: a price, or a claim without a new payment. The tile is destroyed when the
 * grant has finished.
 */
#include "game/economy/offers/store_legendary_package.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/offers/supporter_pack_grant.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

bool StoreLegendaryPackage::AlreadyPurchased() {
    return platform::Preferences::HasKey(PurchaseMark);
}

bool StoreLegendaryPackage::Disabled() {
    // Anything but a boolean true hides the offer; the text "true" counts as switched off too.
    const Json& shown = GameSettings::Config("showPromotionalPackage");
    return !shown.IsBool() || !shown.AsBool();
}

bool StoreLegendaryPackage::IsOnOffer() {
    return !AppEventsController::DisableMonetization() && !AlreadyPurchased() && !Disabled();
}

void StoreLegendaryPackage::Start() {
    // A paid pack is no longer on offer, but while its grant is unfinished the tile must stay, or
    // the player could not claim the rest from it.
    if (!IsOnOffer() && !SupporterPackGrant::IsUnfinished()) return container->Destroy();
    txtPrice->SetText("...");
    title->SetText(Format("VARSKO\n{0}\n{1} {2}\n{3} {4}", Localized("UniformKit2022"),
                          LocalizedDigits(protocol::SupporterPack::Gems), Localized("Gems"),
                          LocalizedDigits(protocol::SupporterPack::Coins), Localized("Coins")));
}

void StoreLegendaryPackage::Update() {
    // Tested each frame and before the price, so the claim text appears as soon as a grant has
    // begun and the price cannot replace it meanwhile.
    if (SupporterPackGrant::IsUnfinished()) {
        txtPrice->SetText(Localized("LoginRewardClaim"));
    } else if (iapController->IsInitialized() && !std::exchange(m_initialized, true)) {
        txtPrice->SetText(iapController->GetProductInfo(STORE_KEY).priceText);
    }
}

void StoreLegendaryPackage::Purchase() {
    // Goes on with the stored step and must come before the order, or the player would be asked to
    // pay again.
    if (SupporterPackGrant::IsUnfinished()) return Grant();
    if (!iapController->IsPurchasing())
        iapController->BuyProductID(STORE_KEY, Bind(this, &StoreLegendaryPackage::OnPurchaseCompleted));
}

void StoreLegendaryPackage::OnPurchaseCompleted(const std::string& productId, bool success) {
    if (!success) return StoreAlerts::Problem();
    if (productId != STORE_KEY) return;
    // Saved together with the grant's first step.
    platform::Preferences::SetInt(PurchaseMark, 1);
    Grant();
}

void StoreLegendaryPackage::Grant() {
    SupporterPackGrant::Run(Guard(this, [this] { container->Destroy(); }));
}

} // namespace QovGameLogic

#include "game/economy/banners/banner_ads_prize_ui_behaviour.h"

#include "base/package.h"
#include "engine/paint/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/banners/banner_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/kit/kit.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "protocol/store_offers.h"

#include <algorithm>

namespace QovGameLogic {
namespace {

struct BannerAdsInfo {
    int Id = 0;
    std::string TitleKey, DescriptionKey, BannerSprite;
    /// RRGGBB
    std::string OutlineColor;
    ND_FIELDS(Id, TitleKey, DescriptionKey, BannerSprite, OutlineColor)
};

/// The removal of the adverts' price in cents of a dollar, before the purchase service is asked for it.
constexpr int RemoveAdsCents = 99;

SpritePtr BannerPicture(const std::string& name) {
    return Sprites::Load("CosmeticSkins/dinamic_banner/" + name);
}

SpritePtr PictureOf(const BannerPrize& banner, const BannerAdsInfo& look) {
    using enum protocol::RewardsTypes;
    if (banner.Kind() == BannerRewards::RemoveAds) return BannerPicture("no_ads");
    if (banner.Kind() != BannerRewards::QovGift) {
        const SpritePtr own = BannerPicture(banner.Skin.empty() ? banner.Custom : banner.Custom + "_" + banner.Skin);
        return own ? own : ItemPicture(banner.Custom, banner.Skin);
    }
    if (banner.Reward == Card) return BannerPicture("cards");
    if (banner.Reward == Gem || banner.Reward == Coin) return BannerPicture("currencies");
    return Sprites::Load(look.BannerSprite);
}

} // namespace

void BannerAdsPrizeUIBehaviour::Initialize(const BannerPrize& banner) {
    m_payload = {banner};
    AnalyticsController::CustomEvent("ads", EnumName(banner.Kind()) + "_Appears");
    ApplyLook(banner);
    node().SetActive(true);
}

void BannerAdsPrizeUIBehaviour::ApplyLook(const BannerPrize& banner) {
    const auto looks = FromJson<std::vector<BannerAdsInfo>>(Package::ReadJson("Banner/looks.json"));
    const auto look = std::ranges::find(looks, banner.Id, &BannerAdsInfo::Id);
    if (look == looks.end()) return;

    bannerDescription->SetPlateColor(Color::Hex(std::stoul(look->OutlineColor, nullptr, 16)));
    const bool forMoney = banner.Kind() == BannerRewards::RemoveAds;
    // Keyed, so that both follow a change of language. The removal of the adverts puts its name in the caption, which
    // may take two lines, and its price on the tag, which takes one; a price is no key, and is written again on each
    // change.
    kit::SetKey(*bannerTitle, look->TitleKey);
    forMoney ? WritePrice() : kit::SetKey(*bannerDescription, look->DescriptionKey);
    bannerAds->SetActive(!forMoney);
    bannerImage->sprite = PictureOf(banner, *look);
}

void BannerAdsPrizeUIBehaviour::WritePrice() {
    bannerDescription->SetText(PriceAsRead("USD", RemoveAdsCents));
    if (m_languageListener != ListenerId::None) return;
    m_languageListener = LocalizationManager::OnLanguageChanged().Add(this, [this] {
        if (m_payload.Info && m_payload.Info->Kind() == BannerRewards::RemoveAds) WritePrice();
    });
}

void BannerAdsPrizeUIBehaviour::OnBannerAdsClick() {
    AnalyticsController::CustomEvent("ads", EnumName(m_payload.Info.value().Kind()) + "_Open");
    BannerController::Show(m_payload, BannerController::SCENE_NAME);
}

} // namespace QovGameLogic

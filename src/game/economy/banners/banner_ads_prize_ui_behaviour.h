#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "protocol/store_offers.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class PlatedText;
}

/// The prize banner's button on the main menu. Its looks are content/Banner/looks.json.
class BannerAdsPrizeUIBehaviour : public Component {
public:
    void Initialize(const BannerPrize& banner);
    void OnBannerAdsClick();
    void Disable() { node().SetActive(false); }

    /// The caption under the tile, and the tag across its top edge, whose plate takes the look's colour.
    Ref<Text> bannerTitle;
    Ref<kit::PlatedText> bannerDescription;
    Ref<Image> bannerImage;
    /// Marks a banner that a video pays for.
    Ref<Node> bannerAds;

private:
    void ApplyLook(const BannerPrize& banner);
    /// The removal of ads' price, as the player's language writes it now and after each change of it.
    void WritePrice();

    BannerStruct m_payload;
    ListenerId m_languageListener = ListenerId::None;
};

} // namespace QovGameLogic

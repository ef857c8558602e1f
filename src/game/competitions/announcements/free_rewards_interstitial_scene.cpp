#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using Gift = FreeRewardsInterstitialController;

// The gift's picture as the drawn shape was laid out with it, and the most that a taller screen lets it grow: taller,
// it would be wider than the screen's margins.
constexpr float PictureTop = 520, DrawnPictureWidth = 760, DrawnPictureHeight = 680, LargestPictureHeight = 900;
constexpr float ContentsTop = 1230, ContentsHeight = 130;
constexpr float ButtonBottom = 220, ButtonHeight = 170;
// Of the points that a taller screen adds, the share that the picture grows by in height.
constexpr float PictureGrowth = 0.5f;

/// Where the gift's picture and prizes stand: on a taller screen the picture grows and what is left of the added
/// points widens, in equal shares, the gaps above the picture, below it, and between the prizes and CLAIM, so that
/// the gift fills the room above the button with no band of bare backdrop. A shirt, given with no prizes, grows into
/// theirs too, and stands in the middle of what it leaves.
struct GiftLayout {
    float pictureTop = PictureTop, pictureHeight = DrawnPictureHeight, contentsTop = ContentsTop;

    [[nodiscard]] float PictureWidth() const { return DrawnPictureWidth * pictureHeight / DrawnPictureHeight; }
};

GiftLayout LayOutGift() {
    const auto [growth, gap] = kit::ShareTallerRoom(PictureGrowth, LargestPictureHeight - DrawnPictureHeight, 3);
    GiftLayout layout;
    layout.pictureHeight += growth;
    layout.pictureTop += gap;
    layout.contentsTop += growth + 2 * gap;
    return layout;
}

GiftLayout LayOutShirt() {
    const float added = kit::AddedHeight();
    // The room of the prizes, down to where they end, which the shirt takes before any that the screen adds.
    const float prizesRoom = ContentsTop + ContentsHeight - (PictureTop + DrawnPictureHeight);
    GiftLayout layout;
    layout.pictureHeight += std::min(prizesRoom + added * PictureGrowth, LargestPictureHeight - DrawnPictureHeight);
    const float buttonTop = ScreenHeight + added - ButtonBottom - ButtonHeight;
    layout.pictureTop += (buttonTop - PictureTop - layout.pictureHeight) / 2;
    return layout;
}

/// The title data chooses the shirt by naming the gift so.
bool GivesShirt() {
    return Contains(GameSettings::Config("freeGift")[0].AsString(), "Shirt");
}

void BuildContents(Node& screen, const GiftLayout& layout) {
    Node& row = kit::Row(
        screen, {.name = "Contents", .place = Place::TopBand(layout.contentsTop, ContentsHeight), .spacing = 50});
    for (const auto& [sprite, amount] :
         {std::pair{kit::CoinSprite(), Gift::GiftCoins()}, {kit::GemSprite(), Gift::GiftGems()}})
        kit::Amount(
            row, {.place = Place::Size(380, 130), .sprite = sprite, .text = LocalizedDigits(amount), .plated = true});
    kit::Stagger(row, kit::Entrance::Burst, 0.2f);
}

void BuildGift(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::Reveal, .order = kit::Order::Overlay});
    auto& gift = screen.Add<Gift>();
    screen.Add<kit::TakesTurns>();
    kit::Confetti(screen);
    kit::Hero(screen, {.place = Place::TopBand(230, 150, kit::Margin), .key = "GiftTitle"});
    kit::Body(screen, {.place = Place::TopBand(390, 120, 100), .key = "GiftText", .size = 46, .outlined = true});

    const bool shirt = GivesShirt();
    const GiftLayout layout = shirt ? LayOutShirt() : LayOutGift();
    const SpritePtr picture = shirt ? ItemPicture(Gift::ShirtId, Gift::ShirtSkin) : Sprites::Load("Bags/gold");
    kit::Bob(kit::Picture(screen, {.name = "Gift",
                                   .place = Place::Top(layout.pictureTop, layout.PictureWidth(), layout.pictureHeight),
                                   .sprite = picture})
                 .node());
    if (!shirt) BuildContents(screen, layout);

    gift.giftButton = kit::Button(screen, {.name = "GiftButton",
                                           .place = Place::Bottom(ButtonBottom, 620, ButtonHeight),
                                           .key = "Claim",
                                           .onClick = Bind(gift, shirt ? &Gift::GrantTShirt : &Gift::GrantGift)});
    kit::Pulse(gift.giftButton->node());
    AddBackKey(kit::IconButton(screen, {.name = "CloseButton",
                                        .place = Place::TopRight(kit::Margin, kit::Margin, 104, 110),
                                        .icon = "close",
                                        .onClick = Bind(gift, &Gift::OnClose)}));
}

const SceneRegistration registration{Gift::SceneName, BuildGift};

} // namespace
} // namespace QovGameLogic

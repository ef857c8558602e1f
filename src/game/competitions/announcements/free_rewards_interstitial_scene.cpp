#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using Gift = FreeRewardsInterstitialController;

constexpr float ContentsTop = 1230;

/// The title data chooses the shirt by naming the gift so.
bool GivesShirt() {
    return Contains(GameSettings::Config("freeGift")[0].AsString(), "Shirt");
}

void BuildContents(Node& screen) {
    Node& row = kit::Row(screen, {.name = "Contents", .place = Place::TopBand(ContentsTop, 130), .spacing = 50});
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
    const SpritePtr picture = shirt ? ItemPicture(Gift::ShirtId, Gift::ShirtSkin) : Sprites::Load("Bags/gold");
    kit::Bob(kit::Picture(screen, {.name = "Gift", .place = Place::Top(520, 760, 680), .sprite = picture}).node());
    if (!shirt) BuildContents(screen);

    gift.giftButton = kit::Button(screen, {.name = "GiftButton",
                                           .place = Place::Bottom(220, 620, 170),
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

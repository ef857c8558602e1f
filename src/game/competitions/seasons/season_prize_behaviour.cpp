/*
 * Builds the tile of one prize on the season's track and marks how far the player has come towards
 * it. Create lays out the picture, the amount, a blank circle for each point and a hidden mark for
 * completion; Initialize then chooses the picture through PrizeBehaviour and lights the circles.
 * Both take the number of circles from PointsPerPrize, so Initialize relies on a tile that Create
 * has built.
 */
#include "game/competitions/seasons/season_prize_behaviour.h"

#include "base/package.h"
#include "engine/ui/image.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

namespace {

using protocol::LootBoxItens;
using protocol::RewardsTypes;

constexpr float TileWidth = 200, TileHeight = 290;

LootBoxItens CardRarity(const std::string& custom) {
    if (custom == "CommonTrick") return LootBoxItens::CommonTrick;
    if (custom == "RareTrick") return LootBoxItens::RareTrick;
    if (custom == "EpicTrick") return LootBoxItens::EpicTrick;
    // Any other text counts as legendary, a misspelt one included.
    return LootBoxItens::LegendaryTrick;
}

kit::Rarity ToRarity(LootBoxItens card) {
    // Holds only while the trick cards follow one another in the same order as kit::Rarity, which
    // has to start at 0: CommonTrick gives 0, the value after it 1. A value put between them in
    // one enum alone would shift the colours.
    return static_cast<kit::Rarity>(static_cast<int>(card) - static_cast<int>(LootBoxItens::CommonTrick));
}

} // namespace

int SeasonPrizeBehaviour::PointsPerPrize() {
    // The file is read on the first call only, and the number is 1 when the file gives none.
    static const int points = Package::ReadJson("service/seasons.json")["pointsPerPrize"].AsInt(1);
    return points;
}

SeasonPrizeBehaviour& SeasonPrizeBehaviour::Create(Node& parent) {
    const WakeBarrier barrier;
    Node& tile = kit::Panel(parent, {.name = "SeasonPrize", .place = Place::Size(TileWidth, TileHeight)});
    auto& prize = tile.Add<SeasonPrizeBehaviour>();
    prize.m_image = kit::Picture(tile, {.name = "PrizeIcon", .place = Place::Top(22, 140, 140)});
    prize.m_text = kit::Number(tile, {.name = "Amount", .place = Place::Top(166, 180, 56), .size = 48});
    prize.m_prizesImages = {
        {.Type = RewardsTypes::Coin, .Sprite = kit::CoinSprite()},
        {.Type = RewardsTypes::Gem, .Sprite = kit::GemSprite()},
        {.Type = RewardsTypes::Bag, .Sprite = Sprites::Load("Bags/silver")},
        {.LootBoxItem = LootBoxItens::CommonTrick, .Sprite = kit::CardBackSprite()},
        {.LootBoxItem = LootBoxItens::RareTrick, .Sprite = kit::CardBackSprite()},
        {.LootBoxItem = LootBoxItens::EpicTrick, .Sprite = kit::CardBackSprite()},
        {.LootBoxItem = LootBoxItens::LegendaryTrick, .Sprite = kit::CardBackSprite()},
    };

    Node& checks = kit::Row(tile, {.name = "Checks", .place = Place::Bottom(18, 170, 48), .spacing = 8});
    prize.m_checkOn = kit::IconSprite("check-circle");
    for (int point = 0; point < PointsPerPrize(); ++point) {
        prize.m_checkToggles.push_back(kit::Icon(checks, {.name = Format("Check{0}", point),
                                                          .place = Place::Size(48, 48),
                                                          .icon = "checkbox-blank-circle-outline",
                                                          .color = kit::Mute}));
    }
    Node& done = kit::Icon(tile, {.name = "Completed",
                                  .place = Place::TopRight(-16, -16, 72, 72),
                                  .icon = "checkbox-marked-circle",
                                  .color = kit::Volt,
                                  .outlined = true})
                     .node();
    prize.m_checkAllCompleted = done;
    done.SetActive(false);
    return prize;
}

void SeasonPrizeBehaviour::Initialize(const std::string& text, int howManyCompleted, RewardsTypes prizeType,
                                      const std::string& custom) {
    if (prizeType == RewardsTypes::Card) {
        PrizeBehaviour::Initialize(text, CardRarity(custom));
        // One card back for all, in the colour of its rarity.
        m_image->color = kit::ColorsOf(ToRarity(CardRarity(custom))).light;
    } else {
        PrizeBehaviour::Initialize(text, prizeType);
    }
    m_checkAllCompleted->SetActive(howManyCompleted >= 0);
    // At 3 points per prize, -3 lights none, -1 lights 2, and 0 or 5 light all 3. A prize further
    // off, at -7, gives -4 and the loop doesn't run. The minimum keeps the index within the
    // circles that Create made.
    const int on = std::min(PointsPerPrize(), howManyCompleted + PointsPerPrize());
    // Circles are only ever lit here, never blanked, so the count is meant for a fresh tile.
    for (int point = 0; point < on; ++point) {
        m_checkToggles[point]->sprite = m_checkOn;
        m_checkToggles[point]->color = kit::Volt;
    }
}

} // namespace QovGameLogic

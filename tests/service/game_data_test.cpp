#include "base/aes.h"
#include "base/package.h"
#include "base/text.h"
#include "protocol/card_levels.h"
#include "service/functions/tournaments/definitions.h"
#include "service/rules/prize_claims.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

using GameContent = ServiceTest;

Json AllTexts() {
    Json texts = Json::Object();
    for (const std::string& path : Package::List("texts", ".json")) {
        const Json file = Package::ReadJson(path);
        for (const auto& [key, text] : file.Members()) texts.Set(key, text);
    }
    return texts;
}

TEST_F(GameContent, EveryReferenceLeadsSomewhere) {
    const Json texts = AllTexts();
    for (const auto& [store, items] : data.File().stores) {
        for (const auto& item : items) EXPECT_TRUE(data.FindItem(item.ItemId)) << store << " " << item.ItemId;
    }
    for (const protocol::CatalogItem& item : data.File().catalog) {
        const protocol::CatalogBundle bundle = item.Bundle.value_or(protocol::CatalogBundle{});
        for (const std::string& id : bundle.BundledItems) EXPECT_TRUE(data.FindItem(id)) << id;
        EXPECT_TRUE(!item.HasTag("trick") || texts.Has(item.Description)) << item.Description;
    }
    for (const protocol::Rewardbag& bag : data.Bags()) {
        EXPECT_TRUE(texts.Has(bag.Name)) << bag.Name;
        for (const protocol::RewardbagRoll& roll : bag.Rolls) {
            for (const Drop& drop : data.File().dropTables.at(roll.DropTable)) {
                const TrickFacts* trick = data.FindTrick(drop.id);
                EXPECT_TRUE(IsCosmetic(roll.Type) ? !trick : trick && trick->rarity == static_cast<int>(roll.Type))
                    << drop.id;
            }
        }
    }
    for (const Json& day : data.TitleData("loginRewardPrizes_v2").Items()) {
        EXPECT_TRUE(texts.Has(day["reward"]["title"].Text()));
        EXPECT_TRUE(day["reward"]["type"] != "bag" || data.FindBag(day["reward"]["bagType"].Text()));
    }
    for (const Json& training : data.TitleData("intenseTraining").Items())
        EXPECT_TRUE(data.FindBag(training["type"].Text()));
    for (const StandingOffer& offer : FromJson<std::vector<StandingOffer>>(data.Table("standing_offers"))) {
        EXPECT_TRUE(offer.prize.amount > 0 || data.FindItem(offer.prize.id) || data.FindBag(offer.prize.id))
            << offer.name;
    }
    for (const Json& name : data.TitleData("starChallengeSequence").Items()) {
        EXPECT_EQ(std::ranges::count(data.File().tricks, ParseEnum<protocol::ActorList>(name.Text()).value(),
                                     &TrickFacts::star),
                  1);
    }
    // The game shows each cup under its own text, and the service's name only for a cup that it does not know.
    for (const TournamentDefinition& cup : TournamentDefinitions(data))
        EXPECT_EQ(texts["Cup_" + cup.id]["en"].AsString(), cup.name) << cup.id;
    for (const auto& [item, skins] : data.Table("new_player")["cosmetics"].Members()) {
        for (const Json& skin : skins.Items())
            EXPECT_THAT(data.FindCosmetic(item)->skins, testing::Contains(skin.Text()));
    }
}

TEST_F(GameContent, EveryLevelHasItsRows) {
    const auto expectOneGradePerMovement = [&](const Json& tricks, const Json& grades) {
        std::size_t movements = 0;
        for (const Json& id : tricks.Items()) movements += data.FindTrick(id.AsInt())->movementCount;
        EXPECT_GT(movements, 0u);
        EXPECT_EQ(grades.Size(), movements);
    };
    ASSERT_EQ(data.TopLevel(), 50);
    for (int level = 1; level <= data.TopLevel(); ++level) {
        EXPECT_EQ(data.Level(level).level, level);
        EXPECT_GT(data.Level(level).xp, 0);
        EXPECT_GE(data.Level(level).slots, std::ssize(me.Profile().deck[0]));
        const Json& challenge = data.TitleData("playerLevelUpChallenge")[level - 1];
        expectOneGradePerMovement(challenge["Trick"], challenge["Mementos"]);
    }
    for (int level = 1; level <= data.Tuned().topCardLevel; ++level) {
        for (int rarity = 0; rarity < 4; ++rarity) {
            EXPECT_GT(protocol::CardLevelEntry(data.TitleData("quantityToLevelUp"), rarity, level), 0);
            EXPECT_GT(protocol::CardLevelEntry(data.TitleData("costToLevelUp"), rarity, level), 0);
        }
        if (level == 1) continue;
        const Json& challenge = data.TitleData("starLevelUpChallenge")[level - 2];
        EXPECT_EQ(challenge["Level"], level);
        expectOneGradePerMovement(challenge["Trick"][0], challenge["Mementos"][0]);
    }
}

TEST_F(GameContent, ANewPlayerCanAffordSomethingAtOnce) {
    const auto& shirts = *data.FindStore("Shirt");
    EXPECT_EQ(me.Buy(shirts[0].ItemId, "Shirt", "SC", shirts[0].VirtualCurrencyPrices.at("SC")), 200);
}

TEST_F(GameContent, TheOfflineCopiesSayWhatTheServiceSays) {
    const Json served = me.Post(protocol::Route::TitleData)["Data"];
    const Json packaged = Package::ReadJson("LocalData/gameConfigurations");
    for (const auto& [key, text] : served.Members()) {
        if (key == "environment" || key == "CatalogVersion" || key == "liveopsScoreGettering") continue;
        EXPECT_EQ(packaged[key], text) << key;
        EXPECT_EQ(Package::ReadText("Offline/GameConfiguration/" + key), text.Text());
    }
    for (const auto& [key, tag] : protocol::SubCatalogs) {
        const Json list = Package::ReadJson(std::string("LocalData/") + key);
        const Json saved = Package::ReadJson(std::string("Offline/Catalog/") + key);
        EXPECT_GT(list.Size(), 0u);
        EXPECT_EQ(key == std::string("Tricks") ? saved : saved["Catalog"], list);
    }
    for (const auto& [id, items] : data.File().stores) {
        const std::string text = AES::Decrypt(Package::ReadText("LocalData/store_" + id).value()).value();
        EXPECT_EQ(Json::Parse(text).Size(), items.size()) << id;
        EXPECT_TRUE(id == "coins" || !Contains(text, "\"HC\"")) << id << " must sell for coins offline";
    }
    const Json inventory = Package::ReadJson("Offline/Inventory/Inventory");
    EXPECT_EQ(inventory["VirtualCurrency"], ToJson(me.Inventory().VirtualCurrency));
    EXPECT_EQ(inventory["Inventory"].Size(), me.Inventory().Inventory.size());
    EXPECT_EQ(Package::ReadJson("Offline/TitleData/profile")["deck"], me.UserData("profile")["deck"]);
}

} // namespace
} // namespace nd::service

/*
 * Plays the store's server functions through a test client and judges them by their replies and by
 * the balances and items left behind. Offers are listed first and then bought or claimed, because
 * several grants depend on what the player was last shown. Tests that cross a day move the shared
 * clock with SkipHours between listing and claiming. Purchases are honoured in the main fixture,
 * while the last test runs on the plain base fixture and expects paid products to be refused.
 */
#include "protocol/store_offers.h"
#include "service/frame/player.h"
#include "service/rules/grants.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

using protocol::RotateBanner;
using namespace protocol::ProductId;

std::string ItemArgument(std::string_view id) {
    return Json::Object({{"itemId", id}}).Dump();
}

std::string Training(std::string_view type, bool free) {
    return Json::Object({{"trainingMode", "intenseTraining"}, {"trainingType", type}, {"isTutorial", free}}).Dump();
}

constexpr const char* GemPack = R"({"productId": "gems_medium", "transactionId": "first"})";

class StoreFunctions : public ServiceTest {
protected:
    StoreFunctions() : ServiceTest({.seed = 1, .honourPurchases = true}) {}

    // Fetches the list afresh on every call, so it shows the state at this moment. A banner that
    // is not on offer comes back as a null Json, which the tests tell from an offer with IsNull
    // and IsObject.
    Json Banner(int id) {
        const Json reply = me.Call("GetAdsBanner");
        for (const Json& banner : reply["Result"].Items()) {
            if (banner["Id"] == id) return banner;
        }
        return {};
    }

    // Sends the whole banner back under "Result", as the client received it, so that a test can
    // alter a field and see the claim refused. Status 1 means that the prize was given.
    bool Claims(const Json& banner) {
        return me.Call("HandleBannerPrize", Json::Object({{"Result", banner}}).Dump())["Status"] == 1;
    }
};

TEST_F(StoreFunctions, DealsLastADayAndEachCanBeBoughtAsListed) {
    const Json listed = me.Call("GetCorrectBanner");
    EXPECT_EQ(me.Call("GetCorrectBanner"), listed);

    me.Arrange([](Player& player) { player.Earn("SC", 10'000); });
    const auto deals = FromJson<std::vector<RotateBanner>>(listed);
    ASSERT_EQ(deals.size(), 6u);
    // Entry 0 is the free card, which the next test claims. Buying starts at index 2, which leaves
    // four of the six entries to pay for.
    for (std::size_t index = 2; index < deals.size(); ++index) {
        const RotateBanner& deal = deals[index];
        // A card deal has a flat price of 1000 coins, and any other deal costs what the catalogue
        // asks in "SC". The catalogue is looked up only for the latter.
        const int price =
            deal.Type == RotateBanner::CardDeal ? 1000 : data.FindItem(deal.BundleName)->VirtualCurrencyPrices.at("SC");
        EXPECT_EQ(me.Buy(deal.BundleName, deal.StoreName, "SC", price), 200) << deal.BundleName;
    }
    // The list has to change after only twelve hours, so a listing does not run for 24 hours from
    // the first time it was asked for.
    SkipHours(12);
    EXPECT_NE(me.Call("GetCorrectBanner"), listed);
}

TEST_F(StoreFunctions, TheFreeCardIsTheOneLastListedAndComesOnceADay) {
    // Nothing has been listed yet, so there is no free card to claim.
    EXPECT_NE(me.Call("GrantFreeBannerItem")["Status"], "ok");
    for (int day = 0; day < 2; ++day) {
        const std::string card = me.Call("GetCorrectBanner")[0]["BundleName"].Text();
        const int copies = me.Item(card).RemainingUses;
        EXPECT_EQ(me.Call("GrantFreeBannerItem")["Status"], "ok");
        // Listing again on the same day must not renew the claim.
        me.Call("GetCorrectBanner");
        EXPECT_NE(me.Call("GrantFreeBannerItem")["Status"], "ok");
        SkipHours(24);
        // A new day alone is not enough: the claim is refused until the next pass of the loop
        // lists the new card. The count below then shows that the refused claims added no copy.
        EXPECT_NE(me.Call("GrantFreeBannerItem")["Status"], "ok");
        EXPECT_EQ(me.Item(card).RemainingUses, copies + 1);
    }
}

TEST_F(StoreFunctions, TheFeaturedBundleEndsTonightAndPassesOverWhatIsOwned) {
    const auto offer = FromJson<RotateBanner>(me.Call("GetFeaturedPack")[0]);
    EXPECT_EQ(offer.EndDate, Start().Date().AddDays(1));

    const protocol::CatalogItem& bundle = *data.FindItem(offer.BundleName);
    me.Arrange([&](Player& player) {
        // The bundle's CustomData is a JSON object from each bundled item to the name of its skin.
        // Owning all of those skins must make the store feature another bundle.
        for (const std::string& item : bundle.Bundle->BundledItems)
            GrantSkin(player, item, Json::Parse(bundle.CustomData)[item].Text());
    });
    EXPECT_NE(me.Call("GetFeaturedPack")[0]["BundleName"], offer.BundleName);
}

TEST_F(StoreFunctions, EveryBundleNamesARealSkinForEachCosmetic) {
    for (const protocol::CatalogItem& item : data.File().catalog) {
        if (!item.Bundle || !item.HasTag(protocol::ItemTag::Cosmetic)) continue;
        for (const std::string& id : item.Bundle->BundledItems) {
            ASSERT_TRUE(data.FindCosmetic(id)) << id;
            // Exactly one match is wanted: 0 would be a skin that the cosmetic lacks, and 2 a name
            // listed twice.
            EXPECT_EQ(std::ranges::count(data.FindCosmetic(id)->skins, Json::Parse(item.CustomData)[id].Text()), 1)
                << item.ItemId;
        }
    }
}

TEST_F(StoreFunctions, BagsArePaidForButForOneLessonAndOneVideoADay) {
    const auto gets = [&](const char* type, bool free) {
        return me.Call("PurchaseTraining", Training(type, free)).IsObject();
    };
    // The player starts with 50 gems. The refused silver bag takes nothing, and the bronze one
    // takes 20, leaving 30.
    EXPECT_FALSE(gets("silver", false));
    EXPECT_EQ(me.Gems(), 50);
    EXPECT_TRUE(gets("bronze", false));
    EXPECT_EQ(me.Gems(), 30);

    // With the flag set, gold is given once and bronze once. A day later bronze comes again but
    // silver does not, so only the video's bag is renewed and the lesson's is spent for good.
    EXPECT_TRUE(gets("gold", true));
    EXPECT_FALSE(gets("gold", true));
    EXPECT_TRUE(gets("bronze", true));
    EXPECT_FALSE(gets("bronze", true));
    SkipHours(24);
    EXPECT_FALSE(gets("silver", true));
    EXPECT_TRUE(gets("bronze", true));
    EXPECT_EQ(me.Status("PurchaseTraining", Training("special", true)), 400);
}

TEST_F(StoreFunctions, ATransactionIsCreditedOnce) {
    EXPECT_EQ(me.Call("GrantGemPack", GemPack)["gems"], 550);
    // The repeated transaction still answers with the balance of 50 + 500 = 550 gems. Only a new
    // transaction id adds another 500.
    EXPECT_EQ(me.Call("GrantGemPack", GemPack)["gems"], 550);
    EXPECT_EQ(me.Call("GrantGemPack", R"({"productId": "gems_medium", "transactionId": "second"})")["gems"], 1050);
    EXPECT_EQ(me.Status("GrantGemPack", R"({"productId": "coins_large", "transactionId": "third"})"), 400);
}

TEST_F(StoreFunctions, PaidPacksAndTheirPartsComeOnce) {
    // Counts how many of the two parts are given, from 0 to 2. Adding the results, in place of
    // joining them with &&, makes both calls every time.
    const auto getsParts = [&] {
        return (me.Call("GrantFreeBannerItem", ItemArgument("196"))["Status"] == "ok") +
               (me.Call("GiveCoinGem", R"({"currency": "HC", "quantity": 900})")["Status"] == "ok");
    };
    EXPECT_EQ(getsParts(), 0);
    // The packs answer "ok" in both passes, but the parts come only in the first. The totals are
    // the same after each pass: 50 gems at the start, 900 claimed as a part and 500 from the
    // packs.
    for (const int parts : {2, 0}) {
        EXPECT_EQ(me.Call("GrantFreeBannerItem", ItemArgument(SupporterPack))["Status"], "ok");
        EXPECT_EQ(me.Call("GrantFreeBannerItem", ItemArgument(FeaturedPack))["Status"], "ok");
        EXPECT_EQ(getsParts(), parts);
        EXPECT_EQ(me.Gems(), 50 + 900 + 500);
        EXPECT_EQ(me.Item(RemoveAds).RemainingUses, 1);
    }
}

TEST_F(StoreFunctions, ABannerGivesOnlyWhatItOfferedAndThenRests) {
    for (const int id : {0, 1, 2, 3}) {
        const Json banner = Banner(id);
        ASSERT_TRUE(banner.IsObject()) << id;
        EXPECT_EQ(Banner(id), banner);
        // Set works on a copy, so the banner claimed below is still the one that was offered.
        EXPECT_FALSE(Claims(Json(banner).Set("Amount", 99'999)));
        EXPECT_FALSE(Claims(Json(banner).Set("Custom", "196")));
        EXPECT_TRUE(Claims(banner));
        EXPECT_FALSE(Claims(banner));

        // The client asks for a rest of one minute, yet the banner is still gone after 0.1 hours,
        // which is six minutes. The server does not take the client's word for a short rest.
        me.Call("UpdateCountDown", Json::Object({{"id", id}, {"minutes", 1}}).Dump());
        SkipHours(0.1);
        EXPECT_TRUE(Banner(id).IsNull()) << id;
    }
    SkipHours(4);
    EXPECT_TRUE(Banner(3).IsObject());
}

TEST_F(StoreFunctions, AHiddenBannerCanStillBeClaimed) {
    const Json banner = Banner(0);
    me.Call("UpdateCountDown", R"({"id": 0, "minutes": 1440})");
    EXPECT_TRUE(Banner(0).IsNull());
    // The countdown of 1440 minutes takes the banner off the list for a day, but the offer made
    // before it remains valid.
    EXPECT_TRUE(Claims(banner));
    EXPECT_EQ(me.Item(RemoveAds).RemainingUses, 1);
}

TEST_F(StoreFunctions, TheChestComesOnceADayFromLevelSix) {
    EXPECT_EQ(me.Call("GetDailyReward"), 0);
    me.Arrange([](Player& player) {
        protocol::ProfileRecord profile = player.Profile();
        profile.level = 6;
        player.SetProfile(profile);
    });
    for (int day = 0; day < 2; ++day) {
        // Recharge times are blanked on both sides, since a change in them alone would otherwise
        // pass for a reward.
        const Json before = ToJson(me.Inventory()).Set("VirtualCurrencyRechargeTimes", nullptr);
        EXPECT_TRUE(data.FindItem(me.Call("GetDailyReward")["earned"].Text()));
        EXPECT_NE(ToJson(me.Inventory()).Set("VirtualCurrencyRechargeTimes", nullptr), before);
        EXPECT_EQ(me.Call("GetDailyReward"), 0);
        SkipHours(24);
    }
}

using UnhonouredPurchases = ServiceTest;

TEST_F(UnhonouredPurchases, GiveNothing) {
    const std::string before = Snapshot();
    EXPECT_TRUE(me.Call("GrantGemPack", GemPack).IsString());
    EXPECT_TRUE(me.Call("RemoveAdsPurchase").IsNull());
    for (const char* id : {RemoveAds, FeaturedPack, SupporterPack, "gems_large"}) {
        EXPECT_NE(me.Call("GrantFreeBannerItem", ItemArgument(id))["Status"], "ok") << id;
    }
    // Compared before the banners are listed, so that nothing this last call may store counts as a
    // gift.
    EXPECT_EQ(Snapshot(), before);
    // Banner 0 is the one that gives RemoveAds, and it must not lead the list here.
    EXPECT_NE(me.Call("GetAdsBanner")["Result"][0]["Id"], 0);
}

} // namespace
} // namespace nd::service

/*
 * Checks that replies with several wire forms survive being read into their type and written
 * again. A table pairs sample JSON with a function that makes this round trip for one type, and a
 * single loop compares the result with the input. A second test feeds in forms that fit no
 * alternative and expects them to be refused.
 */
#include "base/text.h"
#include "protocol/server_functions.h"

#include <gtest/gtest.h>

namespace nd::protocol {
namespace {

// Every instance has the same signature whatever the Reply, which lets the table below hold them
// as plain function pointers.
template <class Reply>
Json Reread(const Json& wire) {
    return ToJson(FromJson<Reply>(wire));
}

constexpr const char* Slots = R"([{"state": 2, "type": "silver", "timestamp": 1767000000000},
                                  {"state": 3, "type": "bronze", "timestamp": 0}, {"state": 0, "type": "", "timestamp": 0}])";
// These are members without their outer braces, so that a form can wrap them as they are or add to
// them. In Format a doubled brace stands for one, so "{{{}}}" gives the members in a single pair,
// and the bag bought in its slot gets "charged" after them.
constexpr const char* Bag = R"("rolls": [{"id": "46", "skinId": 0, "Skin": "", "type": 1, "quantity": 2}],
                               "coins": 40, "gem": 1, "VirtualCurrency": {"HC": 21, "SC": 140})";

// Each reply that takes more than one form on the wire reads back as the service has always written it, since stored
// replies, the offline edition and older games read the same forms.
TEST(ReplyForms, EachFormReadsBackAsTheServiceWritesIt) {
    const struct {
        const char* what;
        Json (*reread)(const Json&);
        std::string wire;
    } forms[] = {
        {"a collected bag", Reread<BagCollection>, Format("{{{}}}", Bag)},
        {"the slots, while the bag unlocks", Reread<BagCollection>, Slots},
        {"a bag bought in its slot", Reread<OrError<BagPurchase>>, Format(R"({{{}, "charged": 60}})", Bag)},
        {"a bag refused in its slot", Reread<OrError<BagPurchase>>,
         R"({"error": "too few gems", "VirtualCurrency": {"HC": 0, "SC": 100}})"},
        {"minutes skipped", Reread<OrError<SkippedMinutes>>,
         Format(R"({{"result": {}, "VirtualCurrency": {{"HC": 0, "SC": 100}}}})", Slots)},
        {"minutes refused", Reread<OrError<SkippedMinutes>>,
         R"({"error": "not for a video", "VirtualCurrency": {"HC": 0, "SC": 100}})"},
        {"a bag bought in the store", Reread<OrRefusal<PaidBag>>, Format("{{{}}}", Bag)},
        {"a bag refused in the store", Reread<OrRefusal<PaidBag>>, R"("Error: not enough gems")"},
        {"a gem pack", Reread<OrRefusal<GemPackGrant>>, R"({"gems": 120, "VirtualCurrency": {"HC": 120, "SC": 5}})"},
        {"a gem pack refused", Reread<OrRefusal<GemPackGrant>>, R"("Error: this service does not honour purchases")"},
        {"the daily chest", Reread<DailyChestReply>,
         R"({"VirtualCurrency": {"HC": 3, "SC": 900}, "earned": "daily_coins_1",
             "possibles": [{"id": "daily_bundle_2", "type": 1}, {"id": "daily_coins_3", "type": 0}]})"},
        {"no chest today", Reread<DailyChestReply>, "0"},
        {"a card upgraded", Reread<UpgradeReply>,
         R"({"data": {"level": 3, "cost": 80}, "VirtualCurrency": {"HC": 0, "SC": 20}})"},
        {"an upgrade refused", Reread<UpgradeReply>,
         R"({"error": "You need more coins.", "VirtualCurrency": {"HC": 0, "SC": 20}})"},
    };
    for (const auto& [what, reread, wire] : forms) {
        const Json written = Json::Parse(wire);
        // Parsed documents are compared, not text, so the spacing of the samples does not matter.
        EXPECT_EQ(reread(written), written) << what;
    }
}

// A form that is neither is no reply of the record's, which the game hands its call's error callback.
TEST(ReplyForms, AnotherFormIsRefused) {
    // A bag collection is an object or an array of slots, and a bare string is neither.
    EXPECT_FALSE(TryFromJson<BagCollection>(Json("ok")));
    EXPECT_FALSE(TryFromJson<OrRefusal<PaidBag>>(Json::Parse("[1]")));
    // The only chest reply without an object in the table above is the number 0, so a word is
    // refused.
    EXPECT_FALSE(TryFromJson<DailyChestReply>(Json("none")));
    // An error without balances still reads as a refusal, though the service's samples above carry
    // both.
    EXPECT_TRUE(FromJson<OrError<BagPurchase>>(Json::Parse(R"({"error": "no such bag"})")).error);
}

} // namespace
} // namespace nd::protocol

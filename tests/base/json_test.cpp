/*
 * Checks the JSON values and the records and enums built on them. The sample types cover nesting,
 * inheritance, optional parts and containers, and the tests pin down both the exact text written
 * and how much looseness is accepted on reading.
 */
#include "base/record.h"

namespace nd {
namespace {

// The gap after Common leaves 1 to 4 without names, and Epic follows Rare as 6.
ND_ENUM(Rarity, Common, Rare = 5, Epic, );

struct Id {
    std::string value;
    void Fields(auto& field) { field("$oid", value); }
};

struct Item {
    ND_MEMBER_ENUM(Slot, Head, Feet);

    Id id;
    Slot slot = Slot::Feet;
    ND_FIELDS(id, slot)
};

struct Card : Item {
    int level = 1;
    float power = 0.1f;
    Rarity rarity = Rarity::Common;
    std::optional<std::vector<std::string>> tags;
    std::map<std::string, std::int64_t> counts;
    std::shared_ptr<Card> next;
    DateTime won;
    Json extra;
    // The base's fields come first, so id and slot lead the written text.
    ND_FIELDS_AFTER(Item, level, power, rarity, tags, counts, next, won, extra)
};

TEST(Json, KeepsOrderWholeNumbersAndEscapes) {
    const std::string text = R"({"z":9007199254740993,"a":[0.5,true,null,{}],"s":"é\"\n\u0001"})";
    // The first number is 2^53 + 1, which a double cannot hold, so whole numbers have to be kept
    // as integers.
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).Dump(2)), Json::Parse(text));
    // A repeated key keeps its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"a":2})").Dump(), R"({"a":2})");
    EXPECT_EQ(Json::Parse(Json("bad \xC3").Dump()).Text(), "bad \uFFFD");
    EXPECT_EQ(Json(1700000000000.0).Text(), "1700000000000");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // The 100000 open brackets must be refused by a depth limit or the like, not by running out of
    // stack.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

TEST(Json, ReadsTolerantly) {
    const Json json = Json::Object({{"n", "12"}, {"huge", 1e30}, {"list", Json::Array({-2.9})}});
    EXPECT_EQ(json["n"].AsInt(), 12);
    EXPECT_EQ(json["huge"].AsInt(), INT32_MAX);
    EXPECT_EQ(json["list"][0].AsInt(), -2);
    // A missing step gives an empty value that can be indexed further, so the fallback of 7 comes
    // out at the end.
    EXPECT_EQ(json["list"]["x"][3].AsInt(7), 7);
    EXPECT_FALSE(json["list"].Has("n"));
}

TEST(Json, TakesItsOwnPartsAsValues) {
    Json json = Json::Object({{"inner", Json::Object({{"a", 1}})}});
    json.Set("copy", json["inner"]);
    // The source lies inside the value being overwritten, so it must survive until the assignment
    // is done.
    json = json["copy"];
    EXPECT_EQ(json.Dump(), R"({"a":1})");
}

TEST(Record, WritesFieldsInOrder) {
    // A float is written in its own shortest form: 0.1, not the longer digits it has as a double.
    EXPECT_EQ(ToJson(Card{}).Dump(), R"({"id":{"$oid":""},"slot":1,"level":1,"power":0.1,"rarity":0,"tags":null,)"
                                     R"("counts":{},"next":null,"won":"0001-01-01T00:00:00","extra":null})");
}

TEST(Record, ReadsLooseInputAndKeepsDefaults) {
    // Unknown keys are skipped, numbers may come as text, enums by name or number, and a null
    // level keeps its default of 1.
    const auto card = ParseRecord<Card>(R"({"id":{"$oid":"x"},"power":"2.5","rarity":"Epic","tags":[],"other":1,
        "counts":{"a":3},"next":{"rarity":5},"won":"2024-02-29T10:00:00Z","level":null})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id.value, "x");
    EXPECT_EQ(card->level, 1);
    EXPECT_EQ(card->power, 2.5f);
    EXPECT_EQ(card->rarity, Rarity::Epic);
    EXPECT_TRUE(card->tags && card->tags->empty());
    EXPECT_EQ(card->counts.at("a"), 3);
    EXPECT_EQ(card->next->rarity, Rarity::Rare);
    EXPECT_EQ(card->won, DateTime(2024, 2, 29, 10));

    // One value of the wrong kind refuses the whole record instead of falling back to that field's
    // default.
    for (const char* text : {"", "null", "[]", R"({"level":"x"})", R"({"tags":3})", R"({"won":"soon"})"}) {
        EXPECT_FALSE(ParseRecord<Card>(text)) << text;
    }
}

TEST(Enum, KnowsNamesAndValues) {
    EXPECT_EQ(EnumName(Rarity::Epic), "Epic");
    EXPECT_EQ(EnumName(static_cast<Rarity>(3)), "3");
    EXPECT_EQ(EnumName(Item::Slot::Feet), "Feet");
    EXPECT_EQ(ParseEnum<Rarity>("rare"), Rarity::Rare);
    // Names are matched in any case, but the digits that EnumName gives for an unnamed value are
    // not read back.
    EXPECT_FALSE(ParseEnum<Rarity>("3"));
    EXPECT_THAT(EnumValues<Rarity>(), testing::ElementsAre(Rarity::Common, Rarity::Rare, Rarity::Epic));
}

} // namespace
} // namespace nd

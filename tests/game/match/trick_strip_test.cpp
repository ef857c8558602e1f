#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "game/data/game_settings.h"
#include "game/kit/texts.h"
#include "game/kit/theme.h"
#include "game/kit/views/card_view.h"
#include "game/match/hud/ingame_card_info.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

/// Knee Pop is in a new player's deck; Criss Cross, a rare trick that a rival's line-up may hold, is not owned.
constexpr int OwnedTrick = 47, UnownedTrick = 66;

using TrickStripTest = GameTest;

TEST_F(TrickStripTest, TheCurrentCardCarriesItsLevelAsTheLineUpShowsIt) {
    Start();
    GameSettings::GetCardModel(OwnedTrick)->level = 4;
    const CardPtr unowned = GameSettings::GetCardModel(UnownedTrick);
    ASSERT_TRUE(!unowned || unowned->level == 0);

    Node& strip = Node::Create("Strip");
    // The line-up shows a trick that the player has no card of at level 1, and so does the match's strip.
    for (const auto& [id, level] : {std::pair{OwnedTrick, 4}, std::pair{UnownedTrick, 1}}) {
        const TrickPtr trick = TrickData::LoadOnDemandTrickList({id}).at(0);
        IngameCardInfo& current = IngameCardInfo::Create(strip, *trick);
        current.FadeIn();
        driver.Step();
        const kit::PlatedText& tag = *current.card->level;
        EXPECT_TRUE(tag.node().IsActiveInHierarchy()) << trick->name;
        EXPECT_EQ(tag.GetText(), Localized("KitLevel", level)) << trick->name;
    }
    strip.Destroy();
}

// The word under the next card reads at the smallest size that a player reads, whole, under the half-sized card and
// clear of the strip's slanted end, where it stood at 20 points and "DEPOIS" touched that end.
TEST_F(TrickStripTest, TheNextCardsWordReadsUnderItInEveryLanguage) {
    Start();
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        Node& strip = Node::Create("Strip");
        strip.SetSize(IngameCardInfo::StripSize);
        IngameCardInfo& next = IngameCardInfo::Create(strip, *TrickData::LoadOnDemandTrickList({OwnedTrick}).at(0));
        next.FadeInNext();
        driver.Wait(1);
        Text& word = *strip.FindDescendant("Next")->Get<Text>();
        const Bounds2 ink = word.WorldInk(), card = next.card->node().WorldBounds(), room = strip.WorldBounds();
        EXPECT_GE(word.Fitted().size, kit::SmallestLabel - 0.5f) << language;
        EXPECT_NEAR(ink.Centre().x, card.Centre().x, 2) << language;
        EXPECT_LT(ink.max.y, card.min.y) << language;
        // The strip leans forward, so that at its foot its right end stands in by the lean of half its height.
        EXPECT_LT(ink.max.x, room.max.x - kit::Lean * room.Size().y / 2) << language;
        strip.Destroy();
    }
    LocalizationManager::ChangeLanguage("en");
}

// The card of a finished trick drops out of the strip; on a tall phone the room under the strip would show it vanish.
TEST_F(TrickStripTest, ACardThatLeavesFadesOutAsItDrops) {
    Start();
    Node& strip = Node::Create("Strip");
    IngameCardInfo& leaving = IngameCardInfo::Create(strip, *TrickData::LoadOnDemandTrickList({OwnedTrick}).at(0));
    leaving.FadeIn();
    driver.Wait(1);
    const Vec2 shown = leaving.card->node().WorldBounds().Centre();
    leaving.SlideOut();
    driver.Wait(0.23f);
    ASSERT_FALSE(leaving.node().IsDoomed()) << "it went before it had dropped";
    EXPECT_LT(leaving.card->node().WorldBounds().Centre().y, shown.y - 150) << "it drops";
    const Group* fading = leaving.node().Get<Group>();
    ASSERT_TRUE(fading);
    EXPECT_LT(fading->alpha, 0.25f);
    strip.Destroy();
}

} // namespace
} // namespace QovGameLogic

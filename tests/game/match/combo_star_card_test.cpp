#include "engine/core/screen_shape.h"
#include "engine/ui/text.h"
#include "game/data/constants.h"
#include "game/kit/texts.h"
#include "game/kit/views/card_view.h"
#include "game/kit/views/readable_words.h"
#include "game/match/combo/combo_controller.h"
#include "game/tricks/data/trick_data.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

class ComboStarCardTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// The combo bar of a match of the star of that name.
    void ShowBar(const std::string& name) {
        Constants::ACTOR_TO_STRING[Star] = name;
        ComboController::Show(TrickData::GetCardModel(Star));
        Settle();
        driver.Wait(1);
    }

    void TearDown() override {
        ComboController::Hide();
        GameTest::TearDown();
    }

    static constexpr ActorList Star = ActorList::Elsabri;
};

// Names are the title data's to give, and may run long. The longest of the stars' own, "Freja Hallstrom", reads whole
// at the look's smallest label, centred under the card and the look's margin from the screen's side; where the name
// kept to the card's width and stood in letters of 26 points, shrunk to 22 for a long one.
TEST_F(ComboStarCardTest, TheStarsNameReadsAtTheSmallestLabelUnderItsCard) {
    struct Case {
        std::string name, shown;
    };
    const std::vector<Case> cases{{"Noor Elsabri", "NOOR\nELSABRI"},
                                  {"Freja Hallstrom", "FREJA\nHALLSTROM"},
                                  {"Elsabri", "ELSABRI"},
                                  {"Kairo Luísa Fernandes", "KAIRO\nLUÍSA FER…"},
                                  {"Maximiliano Hallstromsson", "MAXIMILI…\nHALLSTRO…"}};
    for (const testing_support::Shape& shape : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shape};
        for (const Case& star : cases) {
            SCOPED_TRACE(star.name + " on " + std::string(shape.name));
            ShowBar(star.name);
            Node& label = *FindNode("StarName");
            Text& text = *label.Get<Text>();
            EXPECT_EQ(ToUpper(text.GetText()), star.shown);
            const Bounds2 ink = text.WorldInk();
            const Bounds2 card = FindComponent<kit::CardView>()->node().WorldBounds();
            const Bounds2 room = label.WorldBounds();
            const float slack = 2 * card.Size().x / 100;
            EXPECT_GE(ink.min.x, room.min.x - slack);
            EXPECT_LE(ink.max.x, room.max.x + slack);
            EXPECT_NEAR(room.Centre().x, card.Centre().x, slack);
            EXPECT_LE(ink.max.y, card.min.y) << "under the card";
            EXPECT_GE(text.Fitted().size * kit::ShownScale(label), kit::SmallestLabel - 0.5f);
            // The name slides in with the bar, and is read where the bar comes to rest.
            ComboController::Instance->HitCombo(BallHitRange::Perfect);
            driver.Wait(1);
            EXPECT_GE(text.WorldInk().min.x - ScreenShape::Safe().left, kit::Margin - slack);
            ComboController::Hide();
            Settle();
        }
    }
}

} // namespace
} // namespace QovGameLogic

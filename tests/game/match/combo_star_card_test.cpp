#include "engine/ui/text.h"
#include "game/data/constants.h"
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

// Names are the title data's to give, and may run long.
TEST_F(ComboStarCardTest, TheStarsNameStaysWithinItsCardAtASizeThatReads) {
    struct Case {
        std::string name, shown;
    };
    const std::vector<Case> cases{{"Noor Elsabri", "NOOR\nELSABRI"},
                                  {"Elsabri", "ELSABRI"},
                                  {"Kairo Luísa Fernandes", "KAIRO\nLUÍSA F…"},
                                  {"Maximiliano Hallstromsson", "MAXIMI…\nHALLST…"}};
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
            const float slack = 2 * card.Size().x / 100;
            EXPECT_GE(ink.min.x, card.min.x - slack);
            EXPECT_LE(ink.max.x, card.max.x + slack);
            EXPECT_LE(ink.max.y, card.min.y) << "under the card";
            EXPECT_GE(text.Fitted().size, kit::SmallestReadable);
            ComboController::Hide();
            Settle();
        }
    }
}

} // namespace
} // namespace QovGameLogic

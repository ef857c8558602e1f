#include "driver/screen_faults.h"
#include "game/data/constants.h"
#include "game/kit/views/card_view.h"
#include "game/kit/views/readable_words.h"
#include "game/match/combo/combo_controller.h"
#include "game/tricks/data/trick_data.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

class ComboStarCardTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// The combo bar of a match of the star of that name, on a screen of that shape.
    void ShowBar(const std::string& name, glm::ivec2 shape) {
        Constants::ACTOR_TO_STRING[Star] = name;
        ScreenShape::Fit(shape);
        ComboController::Show(TrickData::GetCardModel(Star));
        Settle();
        driver.Wait(1);
    }

    void TearDown() override {
        ComboController::Hide();
        ScreenShape::Fit({540, 960});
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
    for (const glm::ivec2 shape : {glm::ivec2{540, 960}, glm::ivec2{1080, 2340}, glm::ivec2{1536, 2048}}) {
        for (const Case& star : cases) {
            SCOPED_TRACE(star.name + " on " + ToText(shape.x) + "x" + ToText(shape.y));
            ShowBar(star.name, shape);
            Node& label = *FindNode("StarName");
            Text& text = *label.Get<Text>();
            EXPECT_EQ(ToUpper(text.GetText()), star.shown);
            const Bounds2 ink = driving::ScreenFaults::InkBounds(label, text);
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

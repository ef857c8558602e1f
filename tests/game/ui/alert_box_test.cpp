#include "game/ui/alerts/alert_box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/alerts/alert_view.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

void StepFrames(int frames = 3) {
    for (int i = 0; i < frames; ++i) Application::Step(0.02f);
}

bool Plays(std::string_view sound) {
    return std::ranges::count(SoundManager::instance()->PlayingSounds(), sound) > 0;
}

/// An empty screen to raise alerts over, and the answers that they gave, in order.
class AlertBoxTest : public testing::Test {
protected:
    AlertBoxTest() { Scenes::Load("Screen"); }

    /// Raises an alert and gives its parts once it shows.
    AlertView& Raise(int modalType, bool showGoodFeedback = false, AlertCurrency currency = AlertCurrency::None) {
        const auto note = [this](std::string what) { return [this, what] { answers += what; }; };
        EXPECT_TRUE(AlertBox::Alert("Title", "Text", modalType, note("ok "), note("yes "), note("no "),
                                    showGoodFeedback, currency));
        StepFrames();
        AlertView* view = FindComponent<AlertView>();
        EXPECT_TRUE(view);
        return *view;
    }

    const SceneRegistration screen{"Screen", [](Scene&) {}};
    std::string answers;
};

TEST_F(AlertBoxTest, ShowsTheButtonsOfItsTypeAndSoundsItsKind) {
    AlertView& notice = Raise(AlertBox::ALERT_OK);
    EXPECT_TRUE(notice.ok->node().IsActiveInHierarchy());
    EXPECT_FALSE(notice.yes->node().IsActiveInHierarchy() || notice.no->node().IsActiveInHierarchy());
    EXPECT_TRUE(Plays("ui_Alert"));
    notice.ok->Click();
    EXPECT_TRUE(Plays("ui_select"));
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
    StepFrames();

    AlertView& question = Raise(AlertBox::ALERT_YN, true);
    EXPECT_FALSE(question.ok->node().IsActiveInHierarchy());
    EXPECT_TRUE(question.yes->node().IsActiveInHierarchy() && question.no->node().IsActiveInHierarchy());
    EXPECT_TRUE(Plays("reward"));
    question.no->Click();
    EXPECT_TRUE(Plays("ui_return"));
    question.yes->Click();
    EXPECT_EQ(answers, "ok no ") << "an answered alert takes no second answer";
    StepFrames();
    EXPECT_FALSE(FindComponent<AlertView>());
}

TEST_F(AlertBoxTest, ShowsTheMoneyItIsAboutAndClosesAsTheBackKeyAnswers) {
    AlertView& plain = Raise(AlertBox::ALERT_OK);
    EXPECT_FALSE(plain.currencyPicture->node().IsActiveInHierarchy());
    plain.close->Click();
    StepFrames();

    AlertView& question = Raise(AlertBox::ALERT_YN, false, AlertCurrency::Gems);
    EXPECT_TRUE(question.currencyPicture->node().IsActiveInHierarchy());
    EXPECT_TRUE(question.currencyPicture->sprite);
    question.close->Click();
    EXPECT_EQ(answers, "ok no ");
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
}

} // namespace
} // namespace QovGameLogic

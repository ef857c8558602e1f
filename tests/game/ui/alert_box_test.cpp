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

/// Raises an alert and gives its parts once it shows.
AlertView& Raise(int modalType, std::string& answers, bool showGoodFeedback = false) {
    const auto note = [&answers](std::string what) { return [&answers, what] { answers += what; }; };
    EXPECT_TRUE(AlertBox::Alert("Title", "Text", modalType, note("ok "), note("yes "), note("no "), showGoodFeedback));
    StepFrames();
    AlertView* view = FindComponent<AlertView>();
    EXPECT_TRUE(view);
    return *view;
}

bool Plays(std::string_view sound) {
    return std::ranges::count(SoundManager::instance()->PlayingSounds(), sound) > 0;
}

TEST(AlertBox, ShowsTheButtonsOfItsTypeAndSoundsItsKind) {
    const SceneRegistration screen{"Screen", [](Scene&) {}};
    Scenes::Load("Screen");
    std::string answers;
    AlertView& notice = Raise(AlertBox::ALERT_OK, answers);
    EXPECT_TRUE(notice.ok->node().IsActiveInHierarchy());
    EXPECT_FALSE(notice.yes->node().IsActiveInHierarchy() || notice.no->node().IsActiveInHierarchy());
    EXPECT_TRUE(Plays("ui_Alert"));
    notice.ok->Click();
    EXPECT_TRUE(Plays("ui_select"));
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
    StepFrames();

    AlertView& question = Raise(AlertBox::ALERT_YN, answers, true);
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

TEST(AlertBox, ShowsTheMoneyItIsAboutAndClosesAsTheBackKeyAnswers) {
    const SceneRegistration screen{"MoneyScreen", [](Scene&) {}};
    Scenes::Load("MoneyScreen");
    std::string answers;
    AlertView& plain = Raise(AlertBox::ALERT_OK, answers);
    EXPECT_FALSE(plain.currencyPicture->node().IsActiveInHierarchy());
    plain.close->Click();
    StepFrames();

    const auto note = [&answers](std::string what) { return [&answers, what] { answers += what; }; };
    EXPECT_TRUE(AlertBox::Alert("Title", "Text", AlertBox::ALERT_YN, note("ok "), note("yes "), note("no "), false,
                                AlertCurrency::Gems));
    StepFrames();
    AlertView& question = *FindComponent<AlertView>();
    EXPECT_TRUE(question.currencyPicture->node().IsActiveInHierarchy());
    EXPECT_TRUE(question.currencyPicture->sprite);
    question.close->Click();
    EXPECT_EQ(answers, "ok no ");
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
}

} // namespace
} // namespace QovGameLogic

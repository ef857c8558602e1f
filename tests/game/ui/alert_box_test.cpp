#include "game/ui/alerts/alert_box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/kit/art/emblems.h"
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
    AlertView& Raise(int modalType, bool showGoodFeedback = false, AlertPicture picture = AlertPicture::Notice) {
        const auto note = [this](std::string what) { return [this, what] { answers += what; }; };
        EXPECT_TRUE(AlertBox::Alert("Title", "Text", modalType, note("ok "), note("yes "), note("no "),
                                    showGoodFeedback, picture));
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

// Every alert shows a picture beside its sentence, as the kit's modal does, where one that was about no money showed
// none: a notice's sign, or a question's when it asks one, unless it says what else it is about. Good news about
// nothing else, as a copied invite, wears the mark of a perfect touch, where it wore the notice's warning sign.
TEST_F(AlertBoxTest, ShowsThePictureOfWhatItIsAboutAndClosesAsTheBackKeyAnswers) {
    const struct {
        int type;
        bool good;
        AlertPicture picture;
        SpritePtr shown;
    } cases[] = {{AlertBox::ALERT_OK, false, AlertPicture::Notice, kit::NoticeSprite()},
                 {AlertBox::ALERT_YN, false, AlertPicture::Notice, kit::QuestionSprite()},
                 {AlertBox::ALERT_YN, false, AlertPicture::Gems, kit::GemSprite()},
                 {AlertBox::ALERT_OK, false, AlertPicture::Energy, kit::BoltSprite()},
                 {AlertBox::ALERT_OK, false, AlertPicture::Success, kit::MarkSprite(kit::Mark::Perfect)},
                 {AlertBox::ALERT_OK, false, AlertPicture::Problem, kit::MarkSprite(kit::Mark::Miss)},
                 {AlertBox::ALERT_OK, false, AlertPicture::Locked, kit::LockedSprite()},
                 {AlertBox::ALERT_OK, true, AlertPicture::Notice, kit::MarkSprite(kit::Mark::Perfect)},
                 {AlertBox::ALERT_OK, true, AlertPicture::Coins, kit::CoinSprite()}};
    std::string closed;
    for (const auto& [type, good, picture, shown] : cases) {
        AlertView& alert = Raise(type, good, picture);
        EXPECT_TRUE(alert.picture->node().IsActiveInHierarchy());
        ASSERT_TRUE(shown);
        EXPECT_EQ(alert.picture->sprite, shown) << static_cast<int>(picture) << (good ? ", good news" : "");
        alert.close->Click();
        StepFrames();
        EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
        closed += type == AlertBox::ALERT_YN ? "no " : "ok ";
    }
    EXPECT_EQ(answers, closed);
}

} // namespace
} // namespace QovGameLogic

#include "driver/driver.h"
#include "engine/paint/painter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

const SceneRegistration wordsScreen{"Words", [](Scene& scene) { kit::Screen(scene, {.name = "Words"}); }};

class TranslatedTest : public GameTest {
protected:
    /// An empty screen, and the game in Portuguese.
    void OpenInPortuguese() {
        Start();
        LocalizationManager::ChangeLanguage("pt-BR");
        Scenes::Load("Words");
        driver.Step();
    }
};

// A word that only the English texts use gives away a text that skipped the translation, short ones too: "NO ADS" was
// the title of a purchase in Portuguese. Names and the language's own words pass.
TEST_F(TranslatedTest, APortugueseScreenFailsOnAWordThatOnlyTheEnglishTextsUse) {
    OpenInPortuguese();
    Text& label = FindNode("Words")->AddChild("Label", Place::Top(300, 900, 100)).Add<Text>("", TextStyle{.size = 60});
    struct Case {
        const char* text;
        bool english;
    };
    for (const auto& [text, english] : std::initializer_list<Case>{{"NO ADS", true},
                                                                   {"Daily Rewards", true},
                                                                   {"SEM ANÚNCIOS", false},
                                                                   {"Gus Panna 368", false},
                                                                   {"VS", false}}) {
        SCOPED_TRACE(text);
        label.SetText(text);
        driver.Step();
        if (english) {
            EXPECT_THROW(driver.Run("translated"), driving::Failure);
        } else {
            EXPECT_NO_THROW(driver.Run("translated"));
        }
    }
}

// Only a text that says it shows a player's or a star's name may hold English words, as a rival named "Bruno Rooftop"
// does: a trick's name must be translated, and so must a text that a node's name alone calls a name.
TEST_F(TranslatedTest, APortugueseScreenReadsAPlayersOrAStarsNameAsANameAndNoMore) {
    OpenInPortuguese();
    struct Label {
        const char* node;
        const char* text;
        bool personsName;
    };
    struct Case {
        const char* what;
        std::vector<Label> labels;
        bool english;
    };
    const Label rival{"Name", "Bruno Rooftop", true};
    for (const auto& [what, labels, english] : std::initializer_list<Case>{
             {"a rival's name", {rival}, false},
             {"a star's name", {{"StarName", "Rafa Street", true}}, false},
             {"a trick's name", {{"TrickName", "Sandstorm", false}}, true},
             {"a name by its node's name alone", {{"Name", "Bruno Rooftop", false}}, true},
             {"an English word beside a rival's name", {rival, {"Title", "Daily Rewards", false}}, true},
         }) {
        SCOPED_TRACE(what);
        Node& screen = FindNode("Words")->AddChild("Labels", Place::Fill());
        float top = 300;
        for (const auto& [node, text, personsName] : labels) {
            kit::Label(screen,
                       {.name = node, .place = Place::Top(top, 900, 100), .text = text, .personsName = personsName});
            top += 120;
        }
        driver.Step();
        if (english) {
            EXPECT_THROW(driver.Run("translated"), driving::Failure);
        } else {
            EXPECT_NO_THROW(driver.Run("translated"));
        }
        screen.Destroy();
        driver.Step();
    }
}

// A word painted into a picture stays in one language as well: the store's badge for the removal of ads wrote "ADS" in
// every language. A pictogram writes no word, and the game's name passes as it does in a text.
TEST_F(TranslatedTest, APortugueseScreenFailsOnAnEnglishWordThatAPictureWrites) {
    Start();
    LocalizationManager::ChangeLanguage("pt-BR");
    Scenes::Load("Words");
    driver.Step();
    Image& picture = FindNode("Words")->AddChild("Picture", Place::Top(300, 200, 200)).Add<Image>();
    const auto writing = [](std::string word) {
        return Sprite::FromDrawing("badge", {200, 200}, [word](Painter& painter, Vec2 size) {
            painter.Icon("video", size / 2.0f, 104, kit::Ink);
            if (!word.empty()) painter.TextAt(word, size / 2.0f, kit::Type(Font::Display, 66, kit::Ink));
        });
    };
    for (const auto& [word, english] :
         std::initializer_list<std::pair<const char*, bool>>{{"ADS", true}, {"", false}, {"Never Drop", false}}) {
        SCOPED_TRACE(word);
        picture.sprite = writing(word);
        driver.Step();
        if (english) {
            EXPECT_THROW(driver.Run("translated"), driving::Failure);
        } else {
            EXPECT_NO_THROW(driver.Run("translated"));
        }
    }
}

} // namespace
} // namespace QovGameLogic

#include "driver/driver.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

const SceneRegistration wordsScreen{"Words", [](Scene& scene) { kit::Screen(scene, {.name = "Words"}); }};

using TranslatedTest = GameTest;

// A word that only the English texts use gives away a text that skipped the translation, short ones too: "NO ADS" was
// the title of a purchase in Portuguese. Names and the language's own words pass.
TEST_F(TranslatedTest, APortugueseScreenFailsOnAWordThatOnlyTheEnglishTextsUse) {
    Start();
    LocalizationManager::ChangeLanguage("pt-BR");
    Scenes::Load("Words");
    driver.Step();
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

} // namespace
} // namespace QovGameLogic

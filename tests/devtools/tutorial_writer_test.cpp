/*
 * Drives the lesson-writing scene with taps and typed keys, then checks the lesson list in memory
 * and the JSON file that saving writes. The fixture opens the scene, fills fields, picks options
 * and answers messages, so a test reads as the steps a user would take. The lesson list is shared
 * static state that the tests extend, replace or empty. Counts are therefore compared with the
 * size found at the start, or with a list that the test itself has put there.
 */
#include "devtools/lesson_writer/tutorial_controller_writer_new.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/tricks/data/deck_data.h"
#include "game/tutorial/lesson_test.h"
#include "support/full_disk.h"

namespace QovGameLogic {
namespace {

class TutorialWriterTest : public LessonTest {
protected:
    void OpenWriter() {
        Open(TutorialControllerWriterNew::SceneName);
        driver.Wait(0.5f);
    }

    // Dereferences the lookup's result, so OpenWriter must have run and the scene must still be
    // loaded.
    TutorialControllerWriterNew& Writer() { return *FindComponent<TutorialControllerWriterNew>(); }
    static std::vector<TutorialPtr>& Catalogue() { return TutorialManager::GetTutorialList(); }
    static std::filesystem::path SavedFile() {
        return SaveManager::GetPersistentDataPath() + "/Resources/Tutorials/savedTutorials.json";
    }

    // Gives the field focus with a tap, clears it with 60 backspaces and types the text, so an old
    // text longer than 60 characters would not be fully cleared. Lines are typed one by one with
    // an enter between them: "Hey\nExit" becomes "type Hey", "key enter", "type Exit". An empty
    // text only clears the field.
    void Fill(const std::string& field, const std::string& text) {
        driver.Tap(field);
        driver.Run("key backspace 60");
        const std::vector<std::string> lines = Split(text, "\n");
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (line > 0) driver.Run("key enter");
            if (!lines[line].empty()) driver.Run("type " + lines[line]);
        }
        // Leaves the field, as a tap elsewhere would.
        driver.TapAt({ScreenWidth / 2, 60});
    }

    // Options are counted from zero: Choose("Tutorials", 1) taps "Option1" and selects the second
    // lesson.
    void Choose(const std::string& list, int option) {
        driver.Tap(list);
        driver.Tap(Format("Option{0}", option));
    }

    /// Adds a lesson by name.
    void AddLesson(const std::string& name) {
        Fill("TutorialName", name);
        driver.Tap("AddNewTutorial");
    }

    // Waits on both sides of the tap, so that the message has time to appear and the answer has
    // time to take effect before the next check.
    void Answer(const std::string& button) {
        driver.Wait(0.3f);
        driver.Tap(button);
        driver.Wait(0.3f);
    }
};

TEST_F(TutorialWriterTest, ALessonWrittenHereIsSavedLoadsAndPlays) {
    OpenWriter();
    const std::size_t lessons = Catalogue().size();
    AddLesson("Tutorial Written Here");
    ASSERT_EQ(Catalogue().size(), lessons + 1);
    // A new lesson goes to the end of the list and becomes the selected one, which is why the
    // edits below need not choose it.
    EXPECT_EQ(Writer().SelectedTutorial(), Catalogue().back());
    Choose("Mode", static_cast<int>(TutorialMode::Other));
    Fill("DialogText", "Hey\nExit");
    driver.Tap("AddLine");
    // A new step takes the text of the one selected, which the field then edits.
    Choose("Speaker", static_cast<int>(Dialog::Person::Rival));
    // The speaker picked just before belongs to the step added here, not to the one already
    // written: the text checked below still gives step 0 to the Coach.
    driver.Tap("AddLine");
    // Selecting step 1 directs the next two fills and the button to it, so "Sorry" replaces the
    // copied "Hey\nExit" there and leaves step 0 alone.
    Choose("Dialogs", 1);
    Fill("DialogText", "Sorry");
    Fill("ButtonName", "Nowhere");
    driver.Tap("AddButton");
    EXPECT_EQ(Writer().m_TotalDialog->GetText(), "0-Speaker-Coach\n-Hey\n-Exit\n1-Speaker-Rival\n-Sorry\n");
    driver.Tap("Save");

    // As the next run would read it.
    const auto saved = FromJson<std::vector<TutorialPtr>>(Json::Parse(Files::Read(SavedFile()).value()));
    ASSERT_EQ(saved.size(), lessons + 1);
    const TutorialPtr lesson = saved.back();
    EXPECT_EQ(lesson->name, "Tutorial Written Here");
    EXPECT_EQ(lesson->mode, TutorialMode::Other);
    ASSERT_EQ(lesson->GetDialogList().size(), 2u);
    EXPECT_EQ(lesson->GetDialogList()[0].dialogLines, (Names{"Hey", "Exit"}));
    EXPECT_EQ(lesson->GetDialogList()[1].speaker, Dialog::Person::Rival);
    EXPECT_EQ(lesson->GetDialogList()[1].dialogButtonList, Names{"Nowhere"});

    // Puts the lessons read from the file in place of those in memory, so the lesson played below
    // is the saved one and not the object that was edited.
    Catalogue() = saved;
    Scenes::Unload(TutorialControllerWriterNew::SceneName);
    Settle();
    bool finished = false;
    TutorialManager::CallTutorial(caller, "Tutorial Written Here", {}, true, true, [&] { finished = true; });
    driver.Until("the first line", [] { return Says("Hey"); });
    GoOn();
    driver.Until("the second line", [] { return Says("Exit"); });
    GoOn();
    driver.Until("the rival's line", [] { return Says("Sorry"); });
    // The condition itself moves the lesson on each time it is polled, until the callback sets the
    // flag. The flag is captured by reference, so the test has to stay here until the lesson is
    // over.
    driver.Until("the end of the lesson", [&] {
        GoOn();
        return finished;
    });
    EXPECT_TRUE(Played("Tutorial Written Here"));
}

TEST_F(TutorialWriterTest, NamesMustDifferExactlyAndEmptyEditsAreIgnored) {
    OpenWriter();
    const std::size_t lessons = Catalogue().size();
    AddLesson(Catalogue().front()->name);
    driver.Run("expect text Já existe um com esse nome");
    Answer("BotaoOk");
    EXPECT_EQ(Catalogue().size(), lessons);
    // Relies on the first lesson's name holding a capital letter; without one the lowered name
    // would be the same and would be refused.
    AddLesson(ToLower(Catalogue().front()->name));
    EXPECT_EQ(Catalogue().size(), lessons + 1) << "the comparison is exact";

    const TutorialPtr lesson = Catalogue().back();
    Fill("ButtonName", "Target");
    driver.Tap("AddButton");
    EXPECT_TRUE(lesson->GetDialogList().empty()) << "a lesson without steps has no targets to add to";

    Fill("DialogText", "Hey");
    driver.Tap("AddLine");
    Fill("ButtonName", "");
    driver.Tap("AddButton");
    driver.Run("expect text Necessario colocar um nome no botão");
    Answer("BotaoOk");
    Fill("ButtonName", "Target");
    driver.Tap("AddButton");
    // Clearing a field that is bound to a step must not write the empty text through: the step
    // keeps "Hey" and "Target".
    Fill("DialogText", "");
    Fill("ButtonName", "");
    const Dialog& step = lesson->GetDialogList().at(0);
    EXPECT_EQ(step.dialogLines, Names{"Hey"});
    EXPECT_EQ(step.dialogButtonList, Names{"Target"});
    Fill("ButtonName", "Elsewhere");
    EXPECT_EQ(step.dialogButtonList, Names{"Elsewhere"}) << "a name typed over the selected target replaces it";
    driver.Tap("RemoveButton");
    EXPECT_TRUE(lesson->GetDialogList().at(0).dialogButtonList.empty());
    driver.Tap("RemoveLine");
    EXPECT_TRUE(lesson->GetDialogList().empty());
    // The list is already empty here, and one more removal must change nothing.
    driver.Tap("RemoveLine");
}

TEST_F(TutorialWriterTest, DeletingAsksFirstAndThenSelectsTheFirstLesson) {
    // Cut to two lessons before the scene opens, so that deleting can be followed down to an empty
    // list. The copied pointers also give the later checks something to compare with.
    std::vector<TutorialPtr> kept = {Catalogue().at(0), Catalogue().at(1)};
    Catalogue() = kept;
    OpenWriter();
    Writer().Delete();
    Answer("BotaoNao");
    EXPECT_EQ(Catalogue().size(), 2u);

    Choose("Tutorials", 1);
    EXPECT_EQ(Writer().SelectedTutorial(), kept[1]);
    driver.Tap("Delete");
    Answer("BotaoSim");
    EXPECT_EQ(Catalogue(), std::vector{kept[0]});
    EXPECT_EQ(Writer().SelectedTutorial(), kept[0]);
    driver.Tap("Delete");
    Answer("BotaoSim");
    EXPECT_TRUE(Catalogue().empty());
    // With no lesson selected, adding a step must do nothing, and deleting must not even ask.
    driver.Tap("AddLine");
    driver.Tap("Delete");
    driver.Run("expect no text Você deseja realmente deletar");
}

TEST_F(TutorialWriterTest, FieldsChangeTheLessonInPlace) {
    OpenWriter();
    const TutorialPtr lesson = Writer().SelectedTutorial();
    ASSERT_EQ(lesson, Catalogue().front());
    // The last index, so with three deck names option 2 is chosen and "Tutorial 2" is stored.
    const int deck = static_cast<int>(Writer().DeckNames().size()) - 1;
    Choose("Deck", deck);
    EXPECT_EQ(lesson->deckName, Format("Tutorial {0}", deck));
    Choose("GameScene", 0);
    EXPECT_EQ(lesson->gameScene, Scenes::RegisteredNames().front());
    driver.Tap("BlockInput");
    EXPECT_TRUE(lesson->blockInput);
    Writer().m_bgAlpha->SetValue(0.75f);
    EXPECT_FLOAT_EQ(lesson->backgroundAlpha, 0.75f);
}

TEST_F(TutorialWriterTest, TheDeckNamesComeFromTheCountOfFiles) {
    Files::TemporaryFolder decks;
    // Three names end in .json and one in .json.meta, which must not count. The names come out as
    // numbers 0 to 2, whatever the files are called.
    for (const char* file : {"Tutorial/stall.json", "Tutorial/b.json", "Tutorial/c.json", "Tutorial/c.json.meta"})
        ASSERT_TRUE(Files::Replace(decks / file, "{}"));
    DeckData::decksPath = decks.Root().string();
    OpenWriter();
    EXPECT_EQ(Writer().DeckNames(), (Names{"Tutorial 0", "Tutorial 1", "Tutorial 2"}));
}

TEST_F(TutorialWriterTest, AFailedSaveLeavesTheSavedCatalogueAsItWas) {
    OpenWriter();
    driver.Tap("Save");
    // Read after a save that worked, so there is a file whose exact contents the failed save can
    // be compared with.
    const std::optional<std::string> before = Files::Read(SavedFile());
    ASSERT_TRUE(before);
    AddLesson("Tutorial Never Saved");
    {
        // The disk is full only within this block; the save after it must succeed and write the
        // added lesson.
        const FullDisk disk{64};
        driver.Tap("Save");
    }
    driver.Run("expect text Não foi possível salvar");
    EXPECT_EQ(Files::Read(SavedFile()), before);
    Answer("BotaoOk");
    driver.Tap("Save");
    EXPECT_NE(Files::Read(SavedFile()), before);
}

} // namespace
} // namespace QovGameLogic

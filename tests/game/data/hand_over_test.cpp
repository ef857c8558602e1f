/*
 * Checks two ways of handing typed values between parts of the game: DataController stores one
 * value for each type, and DataEvent calls the observers registered for the type that is notified.
 */
#include "game/data/data_controller.h"
#include "game/data/data_event.h"

namespace QovGameLogic {
namespace {

struct Note {
    int number = 0;
};

struct Listener : Component {
    void Hear(Note note) { total += note.number; }
    void HearOnce(const Note& note) {
        Hear(note);
        // Leaves while Notify is still walking the observers, which the walk has to survive.
        DataEvent::Unregister(this, &Listener::HearOnce);
    }

    int total = 0;
};

TEST(DataController, KeepsTheLastValueOfEachType) {
    DataController::Add(Note{1});
    DataController::Add(Note{2});
    DataController::Add(std::string("other"));
    EXPECT_EQ(DataController::Get<Note>().number, 2);
    DataController::Remove<Note>();
    // Reading a type that is not stored gives a default value.
    EXPECT_EQ(DataController::Get<Note>().number, 0);
    EXPECT_FALSE(DataController::Exist<Note>());
    EXPECT_TRUE(DataController::Exist<std::string>());
}

TEST(DataEvent, ObserversMayRepeatLeaveInMidWalkAndDie) {
    Listener& leaving = Node::Create("Leaving").Add<Listener>();
    Listener& twice = Node::Create("Twice").Add<Listener>();
    DataEvent::Register(&leaving, &Listener::HearOnce);
    DataEvent::Register(&twice, &Listener::Hear);
    DataEvent::Register(&twice, &Listener::Hear);
    DataEvent::Notify(Note{1});
    DataEvent::Unregister(&twice, &Listener::Hear);
    DataEvent::Notify(Note{10});
    EXPECT_EQ(leaving.total, 1);
    // Two registrations hear 1 twice, one Unregister takes away one of them, and 10 is heard once:
    // 2 + 10 = 12.
    EXPECT_EQ(twice.total, 12);

    // Keeps the component's memory readable after its node is destroyed, so that the total can
    // still be checked.
    const Hold<Listener> memory(&twice);
    twice.node().Destroy();
    Application::Step(0.02f);
    DataEvent::Notify(Note{100});
    EXPECT_EQ(twice.total, 12);
}

} // namespace
} // namespace QovGameLogic

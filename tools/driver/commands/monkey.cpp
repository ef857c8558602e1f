/*
 * Plays the game at random for a given number of moves and fails when the screen stops changing.
 * Each move picks one action by a dice roll, waits briefly and then compares a fingerprint of the
 * screen with the last one. Once the fingerprint has stood still for too long, every target is
 * tried in turn before a dead end is declared. All chance comes from the driver's dice.
 */
#include <cctype>

#include "driver/command.h"
#include "driver/play/player.h"
#include "driver/screen_reader.h"
#include "engine/ui/pointer.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic::driving {
namespace {

/// Game seconds for which nothing may respond.
constexpr double DeadEndSeconds = 60;
constexpr float LongestPause = 1.2f;
constexpr float LongestSpellOfPlay = 25;

/// Taps, drags, presses the back key and plays at random, and notices when none of that does anything any more.
class Monkey {
public:
    Monkey(Driver& driver, bool disturbsLink) : m_driver{driver}, m_dice{driver.Dice()}, m_disturbsLink{disturbsLink} {}

    // The thresholds are cumulative. Outside a match every roll below 82 taps a target; while one
    // runs, rolls below 50 play instead, which leaves 50 to 81 for tapping.
    void Move() {
        const int roll = m_dice.Range(0, 100);
        if (m_disturbsLink && m_dice.Range(0, 40) == 0) ChangeLink();
        if (IsMatchRunning() && roll < 50) {
            PlayForAWhile();
        } else if (roll < 82) {
            TapATarget();
        } else if (roll < 90) {
            m_driver.TapAt(AnyPoint());
        } else if (roll < 95) {
            m_driver.DragBetween(AnyPoint(), AnyPoint());
        } else {
            m_driver.PressKey(Key::Back);
        }
        // Most pauses are short, since the faults hide in what is tapped before the last tap has played out.
        m_driver.Wait(m_dice.Range(0.0f, LongestPause) * m_dice.Range(0.0f, 1.0f));
        // Checked after the pause, so that the move has had some time to show an effect.
        CheckForDeadEnd();
    }

private:
    static bool IsMatchRunning() {
        const BaseGameController* const match = GameManager::Instance();
        return match && Time::Scale() > 0 && !Scenes::IsPresent("GameStatus");
    }

    /// The screen without its figures, which countdowns change even at a dead end.
    static std::string Fingerprint() {
        std::string print;
        for (const Scene* scene : Scenes::Loaded()) print += scene->Name();
        print += Join(Screen::Texts(), "|");
        // While a match runs the figures stay in, so a changing score or clock counts as a
        // response.
        if (!IsMatchRunning()) std::erase_if(print, [](unsigned char letter) { return std::isdigit(letter); });
        return print;
    }

    Vec2 AnyPoint() { return {m_dice.Range(0.0f, ScreenShape::Width()), m_dice.Range(0.0f, ScreenShape::Height())}; }

    void TapATarget() {
        const std::vector<Control*> targets = Screen::Targets();
        const std::optional<Vec2> point = targets.empty() ? std::nullopt : Screen::Reach(m_dice.Pick(targets)->node());
        // Logs the control that a click at this point would reach, which need not be the one
        // picked.
        if (const Control* target = point ? Pointer::ClickTargetAt(*point) : nullptr)
            Log::Info("Monkey taps " + target->node().Describe());
        // With no target on screen, or none reachable at the one picked, the tap goes to a random
        // point.
        m_driver.TapAt(point.value_or(AnyPoint()));
    }

    void PlayForAWhile() {
        // Human stands in the list twice, so it comes up in two of five spells and each other
        // skill in one.
        const Skill skill =
            m_dice.Pick(std::vector{Skill::Perfect, Skill::Human, Skill::Human, Skill::Good, Skill::Miss});
        Player{m_driver, {.skill = skill, .seconds = m_dice.Range(1.0f, LongestSpellOfPlay)}}.Play();
    }

    void ChangeLink() {
        // Repeats set the odds: up in three of six draws, slow in two, down in one.
        const std::string link = m_dice.Pick(std::vector<std::string>{"up", "up", "up", "slow", "slow", "down"});
        Log::Info("Monkey sets the link " + link);
        m_driver.Run("net " + link);
    }

    bool NoticeChange() {
        const std::string print = Fingerprint();
        // The exchange stores the new print even when it differs, so each call compares with the
        // call before it.
        if (std::exchange(m_lastPrint, print) == print) return false;
        m_lastChange = Time::RealNow();
        return true;
    }

    void CheckForDeadEnd() {
        // NoticeChange has to come first: it restarts the clock that the second test reads.
        if (NoticeChange() || Time::RealNow() - m_lastChange < DeadEndSeconds) return;
        // Chance may just have missed the one way out.
        const std::vector<Control*> found = Screen::Targets();
        // The targets are held as Refs and tested before use, since a tap on one may remove others
        // later in the list.
        for (const Ref<Control>& target : std::vector<Ref<Control>>{found.begin(), found.end()}) {
            if (const auto point = target ? Screen::Reach(target->node()) : std::nullopt) m_driver.TapAt(*point);
            m_driver.Wait(LongestPause);
            // One change is enough to go on, and the remaining targets are left alone.
            if (NoticeChange()) return;
        }
        const Node* const top = Pointer::TopAt(ScreenShape::Size() / 2.0f);
        throw Failure{"dead end: nothing responds under " + (top ? top->Describe() : "no canvas")};
    }

    Driver& m_driver;
    Random& m_dice;
    bool m_disturbsLink;
    std::string m_lastPrint;
    double m_lastChange = Time::RealNow();
};

void RunMonkey(Driver& driver, Words& words) {
    // A fraction is cut off, so 12.9 makes 12 moves; zero or less makes none.
    const int moves = static_cast<int>(words.Number());
    const bool disturbsLink = words.Take("flaky");
    Monkey monkey{driver, disturbsLink};
    for (int move = 0; move < moves; ++move) monkey.Move();
    // The last random change may have left the link slow or down, so it is put up again for the
    // commands that follow.
    if (disturbsLink) driver.Run("net up");
}

const CommandRegistration registration{"monkey", RunMonkey};

} // namespace
} // namespace QovGameLogic::driving

#include "driver/command.h"
#include "driver/screen_reader.h"
#include "engine/window/window.h"
#include "game/economy/offers/interstitial_controller.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic::driving {
namespace {

void Tap(Driver& driver, Words& words) {
    const std::string target = words.Rest();
    const std::vector<std::string> parts = Split(target, ' ');
    const bool isPoint = parts.size() == 2 && ParseFloat(parts[0]) && ParseFloat(parts[1]);
    isPoint ? driver.TapAt(Words{target}.Point()) : driver.Tap(target);
}

/// Between two points, or from a target's middle by a share of the screen's width and height, right and down; in a
/// quarter of a second unless the seconds follow.
void DragAcross(Driver& driver, Words& words) {
    constexpr float QuickSeconds = 0.25f;
    const auto seconds = [&words] { return words.IsEmpty() ? QuickSeconds : words.Number(); };
    Words ahead = words;
    if (ParseFloat(ahead.Next())) {
        const Vec2 from = words.Point();
        const Vec2 to = words.Point();
        return driver.DragBetween(from, to, seconds());
    }
    const std::string target = words.Next();
    const std::optional<Vec2> from = Screen::ReachUnder(target);
    if (!from) throw Failure{Screen::WhyUnreachable(target)};
    const float right = words.Number();
    const Vec2 by{right * ScreenShape::Width(), -words.Number() * ScreenShape::Height()};
    driver.DragBetween(*from, *from + by, seconds());
}

void Type(Driver& driver, Words& words) {
    Input::FeedText(words.Rest());
    driver.Step();
}

void PressNamedKey(Driver& driver, Words& words) {
    const std::map<std::string, Key> keys{{"enter", Key::Enter}, {"backspace", Key::Backspace}, {"space", Key::Space}};
    const auto key = keys.find(words.Next());
    if (key == keys.end()) throw Failure{"the keys are enter, backspace and space"};
    const int times = words.IsEmpty() ? 1 : static_cast<int>(words.Number());
    for (int press = 0; press < times; ++press) driver.PressKey(key->second);
}

/// A scene that opens with what its caller hands it over, as that caller would open it. False for any other.
bool OpenAsItsCallerWould(const std::string& scene) {
    if (scene != InterstitialController::SceneName) return false;
    if (!AppMainMenu::Instance || !AppMainMenu::Instance->OfferFeaturedDeal())
        throw Failure{"the pop-up of the featured deal opens over a menu that shows one"};
    return true;
}

void Open(Driver& driver, Words& words) {
    const std::string scene = words.Rest();
    if (!Scenes::IsRegistered(scene)) throw Failure{"there is no scene named " + scene};
    // As a button would: none opens its screen a second time over the first.
    if (Scenes::IsPresent(scene)) throw Failure{scene + " is open already"};
    if (!OpenAsItsCallerWould(scene)) Scenes::LoadAdditive(scene);
    driver.Step();
}

void Skip(Driver& driver, Words& words) {
    const TimeSpan span = TimeSpan::FromHours(words.Number());
    WallClock::Advance(span);
    Time::SkipRealTime(span.TotalSeconds());
    driver.Step();
}

void Focus(Driver& driver, Words& words) {
    Application::SetFocus(words.Next() == "on");
    driver.Step();
}

void Shot(Driver& driver, Words& words) {
    const std::string file = words.Rest();
    if (!driver.GetWindow().SavePng(file)) throw Failure{"cannot write " + file};
}

const CommandRegistration commands[] = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"back", [](Driver& driver, Words&) { driver.PressKey(Key::Back); }},
    {"tap", Tap},
    {"drag", DragAcross},
    {"type", Type},
    {"key", PressNamedKey},
    {"open", Open},
    {"skip", Skip},
    {"focus", Focus},
    {"shot", Shot},
};

} // namespace
} // namespace QovGameLogic::driving

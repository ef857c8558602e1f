// The debug panel's scene. It loads over the first scene of a development build and then keeps itself for the run.

#include "devtools/debug_panel/debug_tool_controller.h"
#include "devtools/debug_panel/frame_rate_display.h"
#include "devtools/debug_panel/log_viewer.h"
#include "engine/ui/input_field.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

using Panel = DebugToolController;

/// Over every screen and lesson; the alerts that its actions raise still come on top.
constexpr int PanelOrder = kit::Order::Cover + 50;
constexpr float FieldHeight = 96;

// The handler drops the text that it is given: `apply` has the panel read the field itself, so
// that the panel can also put the value in force back over a bad entry.
InputField& AddNumberField(Node& list, const std::string& name, const std::string& caption, Action apply) {
    Node& row = kit::Row(list, {.name = name + "Row", .place = kit::FullWidth(list, FieldHeight)});
    kit::Label(row, {.place = Place::Size(420, FieldHeight), .text = caption, .align = TextAlign::Left});
    InputField& field = kit::TextInput(row, {.name = name, .place = Place::Size(420, FieldHeight)});
    field.onEndEdit.Add(&field, [apply](const std::string&) { apply(); });
    return field;
}

// Returns the label rather than the button, because the panel rewrites the labels as states
// change. ButtonOf finds the way back where the button is needed.
Text& AddAction(Node& grid, const std::string& name, const std::string& text, Action onClick,
                kit::Tone tone = kit::Tone::Secondary) {
    return *kit::Button(grid, {.name = name, .text = text, .tone = tone, .onClick = std::move(onClick)}).label;
}

// Climbs from the label through its parents to the nearest node with a button. The label must lie
// inside one, as nothing else ends the climb.
kit::StyledButton& ButtonOf(Text& label) {
    Node* node = &label.node();
    while (!node->Get<kit::StyledButton>()) node = node->Parent();
    return *node->Get<kit::StyledButton>();
}

void BuildFields(Node& list, Panel& panel) {
    kit::Heading(list, {.text = "Física e tempo"});
    // The callbacks find their field through the panel, so each result has to be stored in the
    // matching member, or the callback would have no field to read.
    panel.gravity = AddNumberField(list, "Gravity", "Gravity", [&panel] { panel.ChangeGravity(); });
    panel.timescale = AddNumberField(list, "Timescale", "Timescale", [&panel] { panel.ChangeTimesacle(); });
    // Despite their names, SaveBounceThreshold and SaveSleepThreshold set the clock's fixed step
    // and its longest step.
    panel.timeStep = AddNumberField(list, "TimeStep", "Fixed time step", [&panel] { panel.SaveBounceThreshold(); });
    panel.maximumTimestep =
        AddNumberField(list, "MaximumTimestep", "Maximum time step", [&panel] { panel.SaveSleepThreshold(); });
}

void BuildSwitches(Node& list, Panel& panel) {
    kit::Heading(list, {.text = "Debug"});
    Node& grid = kit::Grid(list, {.name = "Switches", .cell = {430, 110}, .columns = 2});
    // The captions given here only last until the panel starts: LoadSettings ends in UpdateLabels,
    // which writes those that are kept in the panel anew from the real state.
    panel.fpsButtonText = AddAction(grid, "ShowFramerate", "FRAMERATE", Bind(panel, &Panel::ShowFramerate));
    panel.touchSideText =
        AddAction(grid, "ToggleTouchSide", "TOUCH SIDE", Bind(panel, &Panel::ToggleTouchSideDetection));
    // These two are given their label, as the other switches are not.
    Text& ball = AddAction(grid, "ShowBallFeedback", "BallFeedback", {});
    // Both buttons are made without an action, since their handlers need the label, which exists
    // only once the button has been built.
    Text& tap = AddAction(grid, "ShowTapFeedback", "TapFeedback", {});
    panel.showBallFeedbackText = ball;
    panel.showTapFeedbackText = tap;
    // Capturing `ball` by reference binds the Text itself and not the local name, so the handler
    // stays valid after this function returns, for as long as the label lives.
    ButtonOf(ball).wired.Add(&panel, [&panel, &ball] { panel.ShowBallFeedback(ball); });
    ButtonOf(tap).wired.Add(&panel, [&panel, &tap] { panel.ShowTapFeedback(tap); });
    panel.qualitySettingsButton =
        AddAction(grid, "NextQualitySettings", "Quality", Bind(panel, &Panel::NextQualitySettings));
    panel.connectionText =
        AddAction(grid, "ChangeConnectionState", "Connected =)", Bind(panel, &Panel::ChangeConnectionState));
    AddAction(grid, "CallReporter", "Log", Bind(panel, &Panel::CallReporter));
}

void BuildTestActions(Node& list, Panel& panel) {
    kit::Heading(list, {.text = "Testes"});
    Node& grid = kit::Grid(list, {.name = "TestActions", .cell = {430, 110}, .columns = 2});
    // The caption's amount is only text. What is granted comes from OfferedAmount in HandleCoins
    // and HandleGems, so a change to one has to be made to the other as well.
    AddAction(grid, "HandleCoins", "+10000 Coins", Bind(panel, &Panel::HandleCoins), kit::Tone::Video);
    AddAction(grid, "HandleGems", "+1000 Gems", Bind(panel, &Panel::HandleGems), kit::Tone::Gem);
    // Actions passed without Bind are static and need no panel.
    AddAction(grid, "HandleCards", "Release All Cards", Panel::HandleCards, kit::Tone::Primary);
    AddAction(grid, "GiveDoubleCoinsNow", "Double Coins Bag", Panel::GiveDoubleCoinsUsingLootBoxNow);
    AddAction(grid, "GiveDoubleCoinsPerTime", "Double Coins Time", Panel::GiveDoubleCoinsPerTime);
    AddAction(grid, "RandomizeDailyTasks", "Sortear Daily Goals", Panel::RandomizeDailyChallengeTasks);
    AddAction(grid, "PlayChampion", "Play Champion", Bind(panel, &Panel::PlayChampion));
    AddAction(grid, "PassChampion", "Pass Champion", Panel::PassChampion);
    AddAction(grid, "DeleteNotifications", "Apagar Notificações", Panel::DeleteNotifications);
    AddAction(grid, "CleanPlayerPrefs", "Clean PlayerPrefs", Panel::CleanPlayerPrefs, kit::Tone::Alert);
    AddAction(grid, "ResetTutorial", "Reset Tutorial", Panel::ResetTutorial, kit::Tone::Alert);
    AddAction(grid, "PassTutorial", "Pass Tutorial", Panel::PassTutorial, kit::Tone::Alert);
}

// The viewer is a window of its own under the screen, not a child of the debug panel. CallReporter
// shows it and then closes the panel, which would hide the log too if it lay inside.
Ref<LogViewer> BuildLogViewer(Node& screen) {
    const kit::ModalParts modal =
        kit::Modal(screen, {.name = "LogViewer", .titleText = "Log", .bodyHeight = 1300, .closable = true});
    auto& viewer = modal.root.Add<LogViewer>();
    viewer.window = modal.root;
    viewer.lines = kit::ScrollList(modal.body, {.spacing = 6}).content;
    modal.close->wired.Add(&viewer, Bind(viewer, &LogViewer::Hide));
    // Stays hidden until CallReporter shows it.
    modal.root.SetActive(false);
    return viewer;
}

// Builds the whole panel and hands its parts to the controller. Start uses the fields, labels and
// frame rate display straight away, so every reference has to be set before this function is done.
void BuildDebugPanel(Scene& scene) {
    Node& screen = kit::Screen(scene, {.name = "DebugTool", .backdrop = kit::Backdrop::None, .order = PanelOrder});
    auto& panel = screen.Add<Panel>();

    // A strip along the top edge, above the status bar, that shows nothing.
    Node& button = screen.AddChild("DebugButton", Place::Top(0, 240, 40));
    // One press does not open the panel: ShowDebugScreen counts them and opens it at
    // PressesToOpen.
    kit::Tappable(button, Bind(panel, &Panel::ShowDebugScreen), "");
    panel.debugButton = button;

    Text& rate = kit::Caption(screen, {.name = "FrameRate", .place = Place::Top(40, 240, 44), .text = "-"});
    // The display sits on the text's own node, so switching that node on or off shows or hides the
    // figure, and the node's state serves as the setting.
    auto& fps = rate.node().Add<FrameRateDisplay>();
    fps.label = rate;
    // Hidden unless LoadSettings finds a stored choice to show it.
    rate.node().SetActive(false);
    panel.fps = fps;

    // Closing goes through ExitDebugScreen, which also stores the settings and lets the strip
    // count from zero again.
    const kit::ModalParts modal = kit::Modal(screen, {.name = "DebugPanel",
                                                      .titleText = "Debug",
                                                      .tone = kit::Tone::Secondary,
                                                      .width = 1000,
                                                      .bodyHeight = 1450,
                                                      .onClose = Bind(panel, &Panel::ExitDebugScreen)});
    // Left visible here; Start hides it.
    panel.debugPanel = modal.root;
    Node& list = kit::ScrollList(modal.body, {.spacing = 18}).content;
    BuildFields(list, panel);
    BuildSwitches(list, panel);
    BuildTestActions(list, panel);
    panel.reporter = BuildLogViewer(screen);
}

const SceneRegistration registration{Panel::SceneName, BuildDebugPanel};

} // namespace
} // namespace QovGameLogic

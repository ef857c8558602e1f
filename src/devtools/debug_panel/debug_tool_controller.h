#pragma once

#include "game/prelude.h"

namespace nd {
class InputField;
class Text;
} // namespace nd

namespace QovGameLogic {

class FrameRateDisplay;
class LogViewer;

/// The developers' panel: physics and time, the match's aids, the quality level, the log, and test actions against
/// the service. It lives only in a development build, behind five presses of a hidden button, and stays for the run.
class DebugToolController : public Component {
public:
    static constexpr const char* SceneName = "DebugTool";
    static constexpr int PressesToOpen = 5;

    /// The panel of the run, found in the loaded scenes on first use. Null when there is none.
    static DebugToolController* instance();

    void Wake() override;
    void Start() override;

    void ShowDebugScreen();
    void ExitDebugScreen();
    void ChangeGravity();
    void ChangeGravity(float newGravity);
    void ChangeTimesacle();
    void SaveBounceThreshold();
    void SaveSleepThreshold();
    void ShowFramerate();
    void ToggleTouchSideDetection();
    void ShowBallFeedback(Text& label);
    void ShowTapFeedback(Text& label);
    void NextQualitySettings();
    void CallReporter();
    void ChangeConnectionState();
    static void DeleteNotifications();
    static void CleanPlayerPrefs();
    static void ResetTutorial();
    static void PassTutorial();
    static void RandomizeDailyChallengeTasks();
    void PlayChampion();
    static void PassChampion();
    void HandleCoins();
    void HandleGems();
    static void HandleCards();
    static void GiveDoubleCoinsUsingLootBoxNow();
    static void GiveDoubleCoinsPerTime();

    [[nodiscard]] int OpenClickCount() const { return openClickCount; }

    /// Off, the panel takes itself away on its first frame.
    bool activeDebug = true;
    Ref<Node> debugButton;
    Ref<Node> debugPanel;
    Ref<FrameRateDisplay> fps;
    Ref<Text> fpsButtonText;
    Ref<Text> touchSideText;
    Ref<Text> showBallFeedbackText;
    Ref<Text> showTapFeedbackText;
    Ref<Text> connectionText;
    Ref<InputField> gravity;
    Ref<InputField> timescale;
    Ref<InputField> timeStep;
    Ref<InputField> maximumTimestep;
    Ref<Text> qualitySettingsButton;
    Ref<LogViewer> reporter;

private:
    void LoadSettings();
    void SaveSettings();
    void HandleCurrency(const std::string& currency, int quantity);
    void UpdateLabels();

    int openClickCount = 0;
    static inline Ref<DebugToolController> m_instance;
    static inline const StartState m_instanceAtStart{m_instance};
};

} // namespace QovGameLogic

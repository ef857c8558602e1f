#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/tutorial/catalogue/tutorial_data.h"
#include "game/tutorial/catalogue/tutorial_stage.h"

namespace QovGameLogic {

class TutorialUI;

/// The tutorial engine. Its static side keeps the catalogue and the list of played lessons, and takes requests. Each
/// request loads the scene "Tutorial" afresh, whose one instance plays the lesson. See docs/lessons.md.
///
/// The bodies are split over the `tutorial_manager_*.cpp` files, in the order of the sections below.
class TutorialManager : public Component {
public:
    using LoadedCallback = std::function<void(TutorialManager&)>;

    static constexpr const char* SceneName = "Tutorial";
    static constexpr const char* PLAYED_TUTORIALS_KEY = "LastTutorialPlayed";

    /// Null while the scene is not loaded.
    static inline Ref<TutorialManager> manager;
    static inline const StartState managerAtStart{manager};
    /// While off, every lesson counts as played and no request shows anything.
    static inline bool playTutorial = true;
    static inline const StartState playTutorialAtStart{playTutorial};
    /// Set it before opening the scene by itself: the manager then walks the catalogue, or leaves for the menus.
    static inline bool autoInit = false;
    static inline const StartState autoInitAtStart{autoInit};
    /// A requested lesson is on screen.
    static inline bool isActive = false;
    static inline const StartState isActiveAtStart{isActive};
    /// The player may tap through the lines.
    static inline bool canClick = true;
    static inline const StartState canClickAtStart{canClick};
    /// Of the latest request.
    static inline Action OnTutorialFinishCallback;
    static inline const StartState OnTutorialFinishCallbackAtStart{OnTutorialFinishCallback};
    static inline Event<int> OnChangeMessageCallback;
    static inline const StartState OnChangeMessageCallbackAtStart{OnChangeMessageCallback};

    // The catalogue. It is loaded on first use.
    static std::vector<TutorialPtr>& GetTutorialList();
    static std::vector<TutorialPtr> LoadSavedTutorials();
    /// Null for an unknown name.
    static TutorialPtr FindTutorial(std::string_view name);
    /// An empty catalogue gives a new record.
    static TutorialPtr GetTutorialAtIndex(int index);
    static std::vector<std::string> GetTutorialNames();
    static std::vector<std::string> GetTutorialDeckNames();
    static std::vector<int> GetTutoriaIDs();
    static void AddToTutorialList(TutorialPtr data);
    /// For authors: write the catalogue to their own file, and delete that file. A failed save, false, leaves the
    /// file as it was.
    static bool SaveTutorials();
    static void Delete();

    // The played lessons.
    [[nodiscard]] static bool IsTutorialAlreadyPlayed(const std::string& tutorialID);
    static std::vector<std::string> LoadPlayedTutorials();
    static std::string LoadPlayedTutorialsAsString();
    /// Also tells the service.
    static void AddPlayedTutorial(const std::string& tutorial);
    /// On this device only, and even names that are there already. Gives the saved text.
    static std::string AddPlayedTutorialList(const std::vector<std::string>& tutorials);
    static void AddPlayedTutorialListClound(const std::vector<std::string>& tutorials);
    /// Replaces the list at launch. The lessons of an unfinished stage are left out, so that it starts over.
    static void SetPlayedTutorialList(const std::vector<std::string>& tutorials);
    static std::vector<TutorialStage> GetTutorialStages();
    /// Records a lesson whose outcome another screen decided.
    static void SimpleResult(TutorialResult result, const std::string& tutorialID);

    // Requests. Each takes away the lesson on screen, and ends with `caller`. A played lesson is skipped unless a
    // level-up is due. Guard the callbacks.
    /// `callback` runs when the lesson has started; the last one when it has ended or was skipped. Neither runs when
    /// lessons are off or there is no such lesson.
    static void CallTutorial(Component* caller, std::string tutorialID, LoadedCallback callback = {},
                             bool setupTutorial = true, bool playerCanClick = true,
                             Action OnTutorialFinishedCallback = {});
    /// The same, for a caller that starts the routine itself.
    static Routine CallTutorial(std::string tutorialID, LoadedCallback callback = {}, bool setupTutorial = true,
                                bool playerCanClick = true, Action OnTutorialFinishedCallback = {});
    /// For a screen that is blocked meanwhile: `proceed` runs once, when the lesson has started or it is clear that it
    /// will not.
    static void CallTutorialThen(Component* caller, std::string tutorialID, Action proceed, bool setupTutorial = true,
                                 Action onFinished = {});
    /// `callback` runs when the lesson has started.
    static void CallStallTutorial(Component* caller, Action callback = {});
    static void CallSwipeTutorial(Component* caller, Action callback = {});
    /// Asks for the lesson of the player's level, if it has one. `callback` always runs, and at level 3 may run twice.
    static void CheckStallSwipeCards(Component* caller, Action callback = {});

    // The start and the end of a lesson.
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LoadTutorial(TutorialPtr curr, bool setupTutorial);
    /// Starts the lesson that follows the last played one, or leaves once the juggling lessons are done.
    void SetupTutorialInfo();
    /// Where a player goes from the juggling lessons.
    [[nodiscard]] static std::string SceneAfterTutorial();

    // Playback.
    void SetCorrectTutorialModal(const TutorialPtr& tutorial);
    void ChangeTutorialModal(TutorialModalType modalType);
    void ToggleInfoPanel(bool state);
    void SetModalText(const std::string& key);
    void SetSpeaker(Dialog::Person speakerID);
    void ChangeSpeaker(const Dialog& dialog);
    /// A line outside the lesson's steps. Without `close` it stays until something else hides it.
    void PlayMessage(const std::string& message, TutorialModalType modalType, bool close);
    void RemoveMessageListener();
    /// The next opening line, and the next line of the dialog steps.
    void GoForwardText();
    void GoFowardDialog();
    void HandleTutorialSpecialAnimationCase();
    void PlaySpecialAnimation(int index);
    /// After a while, blinks an arrow until the next touch.
    Routine StartBlinkingArrow();
    [[nodiscard]] int currentMessage() const { return m_currentMessage; }

    // What a lesson's match reports.
    /// The match's controller starts this on itself.
    Routine Result(TutorialResult currentResult);
    void InjectErrorMessage(ErrorType error);
    static TutorialPtr GetErrorTutorial(ErrorType error);
    [[nodiscard]] bool TutorialHasFailureMessage() const;
    [[nodiscard]] bool TutorialHasSuccessMessage() const;
    [[nodiscard]] TutorialResult result() const { return m_result; }
    /// Only a failure is kept.
    void SetResult(TutorialResult value);

    // The hint that holds the balance slider.
    void PauseStall();
    void ShowStallDialog();
    void ResumeStall();
    void ShowSecondStallTutorialText();
    void WaitingForPlayerInput();

    // For a scene's buttons and animation events.
    void EndText();
    void ReturnOK();
    void ReturnError() { ToggleInfoPanel(true); }
    void PlayerTouchedScreen() { ToggleInfoPanel(false); }
    static void returnMenu();
    static void ShowErrorType(ErrorType error);
    void SetupChallengeTutorial();

    TutorialPtr currentTutorial;
    int currentDialog = 0;
    bool errorMessageClosed = false;
    Ref<TutorialUI> CurrentTutorialModal;

    /// One for each kind, the `Normal` one first.
    std::vector<Ref<TutorialUI>> m_tutorialModalType;
    /// Holds the hand that points at a button, under the views.
    Ref<Node> cursorParent;
    Ref<Node> arrowOfTime;
    /// The deck of `ReturnOK`.
    int level = 0;

private:
    struct Request {
        std::string name;
        LoadedCallback onLoaded;
        bool setup = true;
        bool playerCanClick = true;
        Action onFinished;
        Action onNotShown;
    };

    static Routine RunRequest(Request request);
    static void SaveOnClound(const std::string& tutorialSerialized);
    static void UnloadScene();

    void Begin(TutorialPtr lesson, bool setupTutorial);
    void StartOpeningLines();
    void LeaveTutorial();
    void EndDialogs();

    void SetCurrentMessage(int index);
    void SetBackdrop();
    /// Makes `function` all that a tap does, after a delay that keeps one hasty tap from skipping a line unread.
    void AddListenerToForwardButton(Action function, float delay);
    Routine ArmForwardButton(Action function, float delay);
    void CallListenerToForwardButtonNow(Action function);
    void Listen(Action function);
    void ArmDialogStep();
    void ShowOpeningLine();
    void EndOpeningLines();
    void ShowDialogLine(const Dialog& step);
    void ConfigureDefaultInteraction();
    Routine WaitToLoadButton(std::string target);
    /// On the lines before the one that points at a button, the coach already stands clear of it, as it will on that
    /// line: the player reads about the screen with the button in sight.
    void KeepClearOfTheNextTarget();
    void RemoveHandCursor();

    static void AllowMatchInput(bool allowed);
    static void HideTutorialHand();
    void ShowFailure();
    void ShowSuccess(TutorialResult currentResult);
    void ArmResultStep(TutorialResult currentResult);
    void GoFowardTextResult(TutorialResult currentResult);
    Routine WaitBallToAddListener(TutorialResult currentResult);
    void SetupErrorDialog(TutorialData& errorTutorial);
    void CloseErrorMessage();
    Routine WaitBallInTheAirToClose();
    void CloseSecondStallTutorialText();
    void CloseInitialStallMessage();
    void SayNoTapToGoOn();

    // Delays before a tap counts, in seconds.
    static constexpr float waitDialogMessage = 0.15f;
    static constexpr float waitTutorialMessage = 0.35f;
    static constexpr float WaitStallMessage = 0.5f;

    int m_currentMessage = 0;
    TutorialResult m_result = TutorialResult::NoResult;
    RoutineHandle m_arming;
    Ref<Node> handCursor;
    bool waitingClick = false;
    bool canPause = true;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"

namespace QovGameLogic {

// PENDING: the tutorial engine. This is only what a match asks of it.

enum class TutorialResult { Success, Failure, NoResult };

struct TutorialData {
    std::string deckName;
};

class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> manager;
    static inline bool isActive = false;
    static inline bool playTutorial = true;
    static inline bool autoInit = false;

    static bool IsTutorialAlreadyPlayed(const std::string& /*tutorialID*/) { return true; }
    static std::vector<std::string> LoadPlayedTutorials() { return {}; }
    static void SetPlayedTutorialList(const std::vector<std::string>& /*played*/) {}

    void InjectErrorMessage(ErrorType) {}
    void ResumeStall() {}
    static void SimpleResult(TutorialResult, const std::string& /*tutorialID*/) {}
    int level = 0;

    std::shared_ptr<TutorialData> currentTutorial;
    bool errorMessageClosed = false;
};

} // namespace QovGameLogic

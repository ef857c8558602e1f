#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/modes/challenges/challenge.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class StyledButton;
}

/// One row of the inbox.
class ChallengeActivity : public Component {
public:
    static ChallengeActivity& Create(Node& list);

    void SetData(const Challenge& record);
    /// The rival's answer in the lesson. Its button does nothing of its own.
    void SetTutorialData();
    void AcceptChallenge() { Launch(GameMode::ShowingChallenge); }
    void SeeResult() { Launch(GameMode::SeeingChallengeResult); }

    Ref<Image> avatar;
    Ref<Text> name, description;
    Ref<kit::StyledButton> button;

private:
    void ShowRow(const std::string& otherName, bool awaitsAnswer);
    void Launch(GameMode mode);

    Challenge challenge;
};

} // namespace QovGameLogic

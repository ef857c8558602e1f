#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "game/tutorial/catalogue/dialog.h"

namespace nd {
class Animator;
class Button;
class Graphic;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// One way of showing a speaker and a line. The lessons and the coach's single messages each have one of every kind.
class TutorialUI : public Component {
public:
    static constexpr const char* PopAnimation = "Pop";
    static constexpr const char* IdleAnimation = "Idle";

    /// The first view of that kind, else the first `Normal` one.
    static Ref<TutorialUI> OfKind(const std::vector<Ref<TutorialUI>>& views, TutorialModalType kind);
    /// Whether a lesson's or a message's words stand on the screen.
    [[nodiscard]] static bool AnySpeaks();

    void ShowSpeaker(Dialog::Person speaker);
    void ShowSpeaker(SpritePtr picture, const std::string& name);
    void PlayPopAnimation();
    void PlayIdleAnimation();
    /// An index beyond the list shows nothing.
    void PlayAVerySpecificAnimation(int index);
    void StopAllSpecificAnimation();
    /// The forward button fills the screen, so this is the colour of the backdrop.
    void ChangeButtonColor(Color colour);
    /// While off, touches pass through to the screen below.
    void TakeTaps(bool takes);
    /// Moves the speaker and the words to the half of the screen that the node is not in.
    void KeepClearOf(const Node& target);

    TutorialModalType ModaType = TutorialModalType::Normal;
    /// All of the view: this is what is shown and hidden.
    Ref<Node> InfoPanel;
    /// Covers the screen.
    Ref<Button> FowardButton;
    Ref<Graphic> backdrop;
    /// The speaker and the bubble.
    Ref<Node> DialogArea;
    Ref<Animator> TextBubble;
    Ref<Text> TextField;
    /// Null in a view without a speaker.
    Ref<Image> Coach;
    Ref<Text> speakerName;
    /// Invites the tap, in the words of `buttonText`.
    Ref<Node> interstitialButton;
    Ref<Text> buttonText;
    std::vector<Ref<Node>> SpecificsAnimations;
};

/// One view of each kind, all hidden, the `Normal` one first.
std::vector<Ref<TutorialUI>> BuildTutorialViews(Node& screen);

} // namespace QovGameLogic

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "game/kit/kit.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tutorial/views/coach_ground.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic {
namespace {

/// The dimming of a view until a lesson asks for its own.
constexpr float UsualDimming = 0.6f;
/// Over the dimming, what the speaker who leans out stands over is shaded to the look's scrim: the screen below goes on
/// behind the speaker, and reads as behind.
constexpr float GroundShade = 1 - (1 - kit::ScrimColor.a) / (1 - UsualDimming);
/// How far above the speaker's head the shade fades in.
constexpr float GroundFade = 220;

TutorialUI& AddView(Node& screen, TutorialModalType kind, const Placement& dialogPlace) {
    Node& root = screen.AddChild(EnumName(kind), Place::Fill());
    auto& view = root.Add<TutorialUI>();
    view.ModaType = kind;
    view.InfoPanel = root.AddChild("InfoPanel", Place::Fill());
    view.InfoPanel->SetActive(false);

    Node& forward = view.InfoPanel->AddChild("FowardButton", Place::Fill());
    view.backdrop = forward.Add<Shape>();
    // The dimming covers a notch's and a home bar's strips too.
    forward.Add<ScreenEdges>();
    view.FowardButton = forward.Add<Button>();
    view.ChangeButtonColor(kit::Gloom.WithAlpha(kind == TutorialModalType::Normal ? 0 : UsualDimming));
    kit::Enter(forward, kit::Entrance::Fade);

    view.DialogArea = view.InfoPanel->AddChild("DialogArea", dialogPlace);
    kit::Enter(*view.DialogArea, kit::Entrance::Pop);
    return view;
}

void AddBubble(TutorialUI& view, const Placement& place, kit::Tail tail) {
    const kit::BubbleParts bubble = kit::CoachBubble(*view.DialogArea, {.place = place, .tail = tail});
    view.TextField = bubble.text;
    view.speakerName = bubble.speaker;
    bubble.speaker.node().SetActive(static_cast<bool>(view.Coach));
    view.ShowSpeaker(Dialog::Person::Coach);

    view.interstitialButton = bubble.root.AddChild("Continue", Place::Fill());
    bubble.more.SetParent(view.interstitialButton);
    view.buttonText = kit::Caption(*view.interstitialButton, {.place = Place::BottomRight(88, 20, 420, 40),
                                                              .key = "CoachContinue",
                                                              .color = kit::Violet,
                                                              .align = TextAlign::Right});

    view.TextBubble = bubble.root.Add<Animator>();
    view.TextBubble->unscaledTime = true;
    view.TextBubble->AddKeyed(TutorialUI::IdleAnimation, 0.1f).Scale(bubble.root, {{0, Vec3{1}}});
    view.TextBubble->AddKeyed(TutorialUI::PopAnimation, 0.24f, {.exitTo = TutorialUI::IdleAnimation})
        .Scale(bubble.root, {{0, Vec3{0.9f}}, {0.24f, Vec3{1}, Ease::OutBack}});
}

/// Hands over one side of the screen, and over both by turns.
void AddSideHints(TutorialUI& view) {
    Node& oneSide = view.InfoPanel->AddChild("OneSide", Place::Fill());
    AddTappingHand(oneSide, Place::BottomLeft(146, 200, 0, 0));
    Node& twoSides = view.InfoPanel->AddChild("TwoSides", Place::Fill());
    AddTappingHand(twoSides, Place::BottomLeft(146, 200, 0, 0));
    AddTappingHand(twoSides, Place::BottomRight(146, 200, 0, 0), 0.5f);
    view.SpecificsAnimations = {oneSide, twoSides};
    view.StopAllSpecificAnimation();
}

/// A strip along the top. It may stay up through a match, so it covers neither the star nor the controls.
TutorialUI& BuildNormalView(Node& screen) {
    TutorialUI& view = AddView(screen, TutorialModalType::Normal, Place::Top(176, 1020, 250));
    view.DialogArea->Add<kit::WindowsGiveWay>();
    Node& frame = kit::Panel(*view.DialogArea,
                             {.name = "Portrait", .place = Place::Left(0, 230, 250), .fill = {kit::Sun, kit::Pink}});
    for (Graphic* graphic : frame.GetAllInChildren<Graphic>()) graphic->catchesTouches = false;
    Node& window = frame.AddChild("Window", Place::Fill(kit::Border / 2));
    window.Add<Clip>().radius = kit::PanelRadius - kit::Border / 2;
    view.Coach = kit::Picture(window, {.name = "Coach", .place = Place::TopLeft(-150, -24, 496, 434)});
    AddBubble(view, Place::Right(0, 756, 250), kit::Tail::Left);
    AddSideHints(view);
    return view;
}

/// A shade under the speaker and the bubble, from the screen's sides and below its bottom, that fades in above the
/// speaker's head. It moves with them, and shows with the backdrop.
void AddGround(Node& dialogArea, Node& backdrop) {
    // Past every side of the widest screen.
    constexpr float Beyond = 3000;
    const Color shade = kit::Gloom.WithAlpha(GroundShade);
    Node& ground = dialogArea.AddChild("Ground", Place::Fill(-Beyond, 0, -Beyond, -Beyond));
    ground.MoveToFirst();
    ground.Add<CoachGround>().backdrop = backdrop;
    ground.Add<Shape>(ShapeStyle{.fill = shade}).catchesTouches = false;
    Node& fade = ground.AddChild("Fade", Place::Top(-GroundFade, 2 * Beyond + 1000, GroundFade));
    fade.Add<Shape>(ShapeStyle{.fill = {shade.WithAlpha(0), shade}}).catchesTouches = false;
}

/// The speaker leans out from behind the bubble, over the whole screen below, which goes on under them, shaded. A
/// list's top still comes down below them where a line's button stands low and they stand above it.
TutorialUI& BuildInterstitialView(Node& screen) {
    TutorialUI& view = AddView(screen, TutorialModalType::Interstitial, Place::Bottom(250, 1000, 830));
    view.DialogArea->Add<kit::WindowsGiveWay>();
    AddGround(*view.DialogArea, view.FowardButton->node());
    view.Coach = kit::Picture(*view.DialogArea, {.name = "Coach", .place = Place::TopRight(-20, 0, 640, 560)});
    AddBubble(view, Place::Bottom(0, 1000, 310), kit::Tail::None);
    view.TextField->style.size = 46;
    return view;
}

TutorialUI& BuildPlainView(Node& screen) {
    TutorialUI& view = AddView(screen, TutorialModalType::InterstitialWithoutActor, Place::Centre(1000, 280));
    AddBubble(view, Place::Fill(), kit::Tail::None);
    AddSideHints(view);
    return view;
}

} // namespace

std::vector<Ref<TutorialUI>> BuildTutorialViews(Node& screen) {
    return {BuildNormalView(screen), BuildInterstitialView(screen), BuildPlainView(screen)};
}

} // namespace QovGameLogic

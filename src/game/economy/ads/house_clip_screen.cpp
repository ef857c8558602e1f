#include "game/economy/ads/house_clip_screen.h"

#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"
#include "platform/ads/house_clip.h"

namespace QovGameLogic {
namespace {

using platform::HouseClip;

struct Slide {
    const char* art;
    const char* slogan;
};

constexpr Slide Slides[] = {{"TrickCards/Illustrations/trick_56", "HouseAdTiming"},
                            {"TrickCards/Illustrations/trick_55", "HouseAdBalance"},
                            {"TrickCards/Illustrations/trick_196", "HouseAdStars"}};
constexpr float SlideSeconds = 1.7f;
/// An ad covers the whole game, alerts included.
constexpr int AdOrder = kit::Order::Alert + 50;

} // namespace

void HouseClipScreen::Build(HouseClip& clip) {
    Node& root = clip.node().AddChild("AdScreen");
    AddCanvas(root, AdOrder);
    auto& screen = root.Add<HouseClipScreen>();
    screen.m_clip = clip;

    kit::Scenery(root, kit::Backdrop::Celebration);
    // From the middle, so that a taller screen shares its extra height above and below them.
    kit::Logo(root, Place::Centre(0, -600, 690, 280));
    screen.m_art = kit::Picture(root, {.name = "Trick", .place = Place::Centre(0, -20, 744, 800)});
    screen.m_slogan = kit::Banner(root, {.name = "Slogan", .place = Place::Centre(0, 495, 900, 150)});
    kit::Enter(screen.m_art->node(), kit::Entrance::Slide);
    kit::Enter(screen.m_slogan->node(), kit::Entrance::Burst);
    if (clip.Kind() == platform::AdKind::Rewarded)
        kit::Label(root, {.place = Place::Bottom(170, 960, 70), .key = "HouseAdReward", .outlined = true});

    kit::Tag(root, {.place = Place::TopLeft(kit::Margin, 76, 190, 56), .key = "HouseAdTag", .color = kit::Sun});
    auto& ring = kit::RingBar(root, {.name = "AdCountdown", .place = Place::TopRight(180, 52, 104, 104)});
    ring.glides = false;
    screen.m_ring = ring;
    screen.m_secondsLeft = kit::Number(ring.node(), {.outlined = true});
    AddBackKey(kit::IconButton(root, {.name = "CloseAdButton",
                                      .place = Place::TopRight(kit::Margin, 50, 104, 110),
                                      .icon = "close",
                                      .tone = kit::Tone::Alert,
                                      .onClick = Bind(clip, &HouseClip::Close)}));
    screen.Update();
}

void HouseClipScreen::Update() {
    const float left = m_clip->Length() - m_clip->Elapsed();
    m_ring->fillAmount = left / m_clip->Length();
    m_secondsLeft->SetText(ToText(static_cast<int>(std::ceil(left))));
    const int slide = static_cast<int>(m_clip->Elapsed() / SlideSeconds) % static_cast<int>(std::size(Slides));
    if (std::exchange(m_slide, slide) != slide) ShowSlide(slide);
}

void HouseClipScreen::ShowSlide(int index) {
    m_art->sprite = Sprites::Load(Slides[index].art);
    kit::SetKey(*m_slogan, Slides[index].slogan);
    for (Node* part : {&m_art->node(), &m_slogan->node()}) part->Get<kit::Motion>()->Replay();
}

} // namespace QovGameLogic

#include "game/economy/ads/house_clip_screen.h"

#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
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
// The logo, the picture and the slogan, one under another, as the drawn shape lays them out.
constexpr float LogoHeight = 280, ArtTop = 320, SloganTop = 1160, SloganHeight = 150, PictureHeight = 1310;
constexpr Vec2 ArtSize{744, 800};
// Of the points that a taller screen adds, the share that the picture grows by, up to the most that keeps it inside
// the screen's margins; what is left widens the gaps between the three.
constexpr float ArtGrowth = 0.7f, MostArtGrowth = 275;
// A rewarded clip's promise stands at the foot: its picture stands higher by half this much to leave it room, where
// the gaps of a clip with no promise share it.
constexpr float RoomForThePromise = 170;

} // namespace

void HouseClipScreen::Build(HouseClip& clip) {
    Node& root = clip.node().AddChild("AdScreen");
    AddCanvas(root, AdOrder);
    auto& screen = root.Add<HouseClipScreen>();
    screen.m_clip = clip;

    kit::Scenery(root, kit::Backdrop::Celebration);
    const bool rewarded = clip.Kind() == platform::AdKind::Rewarded;
    // In the middle, so that a taller screen shares what its picture leaves above and below it.
    const auto [growth, widened] = kit::ShareTallerRoom(ArtGrowth, MostArtGrowth, 2);
    const float gap = widened + (rewarded ? 0 : RoomForThePromise / 2);
    Node& picture = root.AddChild("Picture", Place::Centre(0, rewarded ? -RoomForThePromise / 2 : 0, ScreenWidth,
                                                           PictureHeight + growth + 2 * gap));
    kit::Logo(picture, Place::Top(0, 690, LogoHeight));
    const Vec2 art = ArtSize * (1 + growth / ArtSize.y);
    screen.m_art = kit::Picture(picture, {.name = "Trick", .place = Place::Top(ArtTop + gap, art.x, art.y)});
    screen.m_slogan =
        kit::Banner(picture, {.name = "Slogan", .place = Place::Top(SloganTop + growth + 2 * gap, 900, SloganHeight)});
    kit::Enter(screen.m_art->node(), kit::Entrance::Slide);
    kit::Enter(screen.m_slogan->node(), kit::Entrance::Burst);
    if (rewarded) kit::Label(root, {.place = Place::Bottom(170, 960, 70), .key = "HouseAdReward", .outlined = true});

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

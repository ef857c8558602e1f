#include "engine/core/screen_shape.h"
#include "game/competitions/missions/mission_complete_banner.h"
#include "game/competitions/missions/missions_controller.h"
#include "game/competitions/missions/missions_screen.h"
#include "game/kit/kit.h"
#include "game/kit/views/modal_layout.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float BoxHeight = 250, BoxTop = 110;
// Room for every box, and below the last one as much as the panel leaves beside them, so that no box ends on the
// panel's edge. The panel's own bottom edge stands `ModalMargin - 8` below the body.
constexpr float BodyHeight =
    BoxTop + MissionsController::BoxCount * BoxHeight + (MissionsController::BoxCount - 1) * kit::Gap + 8;
// What the panel adds round its body: its margins and the half of its title's plate that stands inside it; the other
// half stands above the panel. A box and its words grow at most a tenth past the look's, as a list's row keeps the
// look's height on a taller screen.
constexpr float PanelChrome = 148, PlateAbove = kit::BannerHeight / 2, LargestGrowth = 1.1f;
// Of the room that the boxes leave, what the goals' picture over the count takes, up to its largest; a smaller one
// than the least is left out. The rest goes between the boxes.
constexpr float PictureShare = 0.6f, LargestPicture = 360, SmallestPicture = 120, PictureGap = 16;
// The foot of the status bar's plate and counters, which stand over the window's title and its close button on the
// menu: the window keeps the look's gap below them.
constexpr float StatusBarFoot = 145;
// The window grows wider with its boxes' words, up to this, so that a description grown as large as they grow breaks
// where it does on the drawn shape.
constexpr float DrawnWidth = 900, WidestWindow = 960;

/// How tall the boxes stand and how large their words are drawn, where the screen gives the window more room than
/// the boxes as laid out take: the boxes and their words grow a little with it, the goals' picture stands over the
/// count, and the rest of the room goes between the boxes, rather than the window stand over a band of bare scrim or
/// its boxes stand far taller than the look's rows.
struct BoxLayout {
    float height = BoxHeight;
    /// Of the words and prizes.
    float scale = 1;
    /// The side of the goals' picture over the count; 0 for none.
    float picture = 0;
    /// Added to the look's gap above each box and below the last one.
    float spread = 0;

    [[nodiscard]] float Width() const {
        return DrawnWidth + (WidestWindow - DrawnWidth) * (scale - 1) / (LargestGrowth - 1);
    }
    /// What the picture adds above the count.
    [[nodiscard]] float Head() const { return picture > 0 ? picture + PictureGap : 0; }
    [[nodiscard]] float Top(int index) const {
        return BoxTop + Head() + spread + static_cast<float>(index) * (height + kit::Gap + spread);
    }
    [[nodiscard]] float BodyHeight() const { return Top(MissionsController::BoxCount) - kit::Gap + 8; }
};

/// Where the window stands in the screen's safe area: from the look's gap below the status bar's foot down to the
/// look's margin above the foot, where standing in its middle left a band of scrim as tall as the status bar's under
/// it.
struct WindowPlace {
    float panelHeight = 0;
    /// How far below the middle of the safe area the panel's middle stands.
    float lowered = 0;
};

WindowPlace PlaceWindow() {
    const float above = StatusBarFoot + kit::Gap + PlateAbove, below = kit::Margin;
    return {.panelHeight = ScreenShape::SafeHeight() - above - below, .lowered = (above - below) / 2};
}

BoxLayout LayOutBoxes(const WindowPlace& window) {
    constexpr auto Boxes = static_cast<float>(MissionsController::BoxCount);
    BoxLayout layout;
    const float spare = std::max(window.panelHeight - PanelChrome - BodyHeight, 0.0f);
    layout.scale = std::min(1 + spare / Boxes / BoxHeight, LargestGrowth);
    layout.height = BoxHeight * layout.scale;
    const float left = spare - Boxes * (layout.height - BoxHeight);
    const float picture = std::min(left * PictureShare, LargestPicture);
    if (picture >= SmallestPicture) layout.picture = picture;
    layout.spread = std::max(left - layout.Head(), 0.0f) / (Boxes + 1);
    return layout;
}

void BuildBox(Node& body, int index, const BoxLayout& layout) {
    const float scale = layout.scale;
    Node& box = kit::ListRow(body, {.name = Format("missionBox{0}", index + 1),
                                    .place = Place::TopBand(layout.Top(index), layout.height)})
                    .node();
    // Of the box's width, what its words leave to the mark of a mission done.
    const float boxWidth = layout.Width() - 2 * kit::ModalMargin, left = 30 * scale;
    const float wordsWidth = std::min(620 * scale, boxWidth - 170 * scale);
    // The name, the description and the prizes stand as one block in the middle of the box, the prizes under the
    // description's last line however many lines it takes, rather than at the foot of a box that a tall screen grows.
    Node& words = kit::Column(box, {.name = "Words",
                                    .place = Place::Fill(left, 0, boxWidth - left - wordsWidth, 0),
                                    .spacing = 6 * scale,
                                    .along = Justify::Centre,
                                    .across = Justify::Stretch});
    kit::Label(words, {.name = "name", .size = 40 * scale, .align = TextAlign::Left});
    kit::Body(words, {.name = "description",
                      .size = 32 * scale,
                      .color = kit::Mute,
                      .align = TextAlign::Left,
                      .anchor = TextAnchor::Top});
    Node& prizes = kit::Row(words, {.name = "Prizes",
                                    .place = Place::Size(420 * scale, 56 * scale),
                                    .spacing = 12 * scale,
                                    .along = Justify::Start});
    for (const auto& [sprite, name] : {std::pair{kit::CoinSprite(), "money"}, {kit::StarSprite(), "points"}}) {
        kit::Picture(prizes, {.place = Place::Size(52 * scale, 52 * scale), .sprite = sprite});
        kit::Number(prizes, {.name = name,
                             .place = Place::Size(130 * scale, 56 * scale),
                             .size = 44 * scale,
                             .align = TextAlign::Left});
    }
    kit::GradeMark(box, kit::Mark::Perfect, Place::Right(40 * scale, 110 * scale, 110 * scale)).node().name = "done";
}

void BuildBanner(Node& screen) {
    Node& banner = kit::Panel(
        screen,
        {.name = "_MissionComplete", .place = Place::Top(260, 820, 200), .fill = {kit::Sun, kit::Sun}, .rays = true});
    banner.Add<MissionCompleteBanner>();
    kit::Caption(banner, {.place = Place::TopBand(22, 40), .key = "MissionComplete", .color = kit::Ink});
    kit::Title(banner,
               {.name = "achieveText", .place = Place::BottomBand(30, 100, 30), .color = kit::Ink, .outlined = false});
    banner.SetActive(false);
}

void BuildMissions(Scene& scene) {
    // It outlives the scene, and finds the boxes of the next one by their names.
    scene.AddRoot("MissionsController").Add<MissionsController>();
    const WindowPlace window = PlaceWindow();
    const BoxLayout boxes = LayOutBoxes(window);
    const kit::ModalParts modal = kit::Modal(scene, {.name = "MissionsModal",
                                                     .title = "MissionsTitle",
                                                     .tone = kit::Tone::Secondary,
                                                     .width = boxes.Width(),
                                                     .bodyHeight = boxes.BodyHeight(),
                                                     .onClose = MissionsScreen::Hide});
    modal.panel.Get<kit::ModalLayout>()->lowered = window.lowered;
    modal.root.Add<MissionsScreen>();
    AddBackKey(*modal.close);

    if (boxes.picture > 0)
        kit::Icon(modal.body,
                  {.name = "MissionsImage", .place = Place::Top(10, boxes.picture, boxes.picture), .emoji = "🎯"});
    kit::Number(modal.body,
                {.name = "numberMissionsText", .place = Place::TopBand(10 + boxes.Head(), 80), .text = "0 / 0"});
    for (int index = 0; index < MissionsController::BoxCount; ++index) BuildBox(modal.body, index, boxes);
    // In the middle of the room that the boxes leave under the count once every mission is done.
    const float lowered = boxes.Head() + (boxes.BodyHeight() - boxes.Head() - BodyHeight) / 2;
    kit::Icon(modal.body, {.name = "AllMissionsDoneImage", .place = Place::Top(300 + lowered, 220, 220), .emoji = "🏆"})
        .node()
        .SetActive(false);
    kit::Body(modal.body,
              {.name = "AllMissionsDoneTxt", .place = Place::TopBand(560 + lowered, 120, 40), .key = "MissionsAllDone"})
        .node()
        .SetActive(false);
    BuildBanner(modal.root);
}

const SceneRegistration registration{MissionsScreen::SceneName, BuildMissions};

} // namespace
} // namespace QovGameLogic

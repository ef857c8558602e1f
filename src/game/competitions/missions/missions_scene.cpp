#include "game/competitions/missions/mission_complete_banner.h"
#include "game/competitions/missions/missions_controller.h"
#include "game/competitions/missions/missions_screen.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float BoxHeight = 250, BoxTop = 110;
// Room for every box, and below the last one as much as the panel leaves beside them, so that no box ends on the
// panel's edge. The panel's own bottom edge stands `ModalMargin - 8` below the body.
constexpr float BodyHeight =
    BoxTop + MissionsController::BoxCount * BoxHeight + (MissionsController::BoxCount - 1) * kit::Gap + 8;

void BuildBox(Node& body, int index) {
    const float top = BoxTop + index * (BoxHeight + kit::Gap);
    Node& box =
        kit::ListRow(body, {.name = Format("missionBox{0}", index + 1), .place = Place::TopBand(top, BoxHeight)})
            .node();
    kit::Label(box, {.name = "name", .place = Place::TopLeft(30, 22, 620, 56), .align = TextAlign::Left});
    kit::Body(box, {.name = "description",
                    .place = Place::TopLeft(30, 84, 620, 90),
                    .size = 32,
                    .color = kit::Mute,
                    .align = TextAlign::Left,
                    .anchor = TextAnchor::Top});
    Node& prizes = kit::Row(
        box, {.name = "Prizes", .place = Place::BottomLeft(30, 18, 420, 56), .spacing = 12, .along = Justify::Start});
    kit::Picture(prizes, {.place = Place::Size(52, 52), .sprite = kit::CoinSprite()});
    kit::Number(prizes, {.name = "money", .place = Place::Size(130, 56), .size = 44, .align = TextAlign::Left});
    kit::Picture(prizes, {.place = Place::Size(52, 52), .sprite = kit::StarSprite()});
    kit::Number(prizes, {.name = "points", .place = Place::Size(130, 56), .size = 44, .align = TextAlign::Left});
    kit::GradeMark(box, kit::Mark::Perfect, Place::Right(40, 110, 110)).node().name = "done";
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
    const kit::ModalParts modal = kit::Modal(scene, {.name = "MissionsModal",
                                                     .title = "MissionsTitle",
                                                     .tone = kit::Tone::Secondary,
                                                     .bodyHeight = BodyHeight,
                                                     .onClose = MissionsScreen::Hide});
    modal.root.Add<MissionsScreen>();
    AddBackKey(*modal.close);

    kit::Number(modal.body, {.name = "numberMissionsText", .place = Place::TopBand(10, 80), .text = "0 / 0"});
    for (int index = 0; index < MissionsController::BoxCount; ++index) BuildBox(modal.body, index);
    kit::Icon(modal.body, {.name = "AllMissionsDoneImage", .place = Place::Top(300, 220, 220), .emoji = "🏆"})
        .node()
        .SetActive(false);
    kit::Body(modal.body,
              {.name = "AllMissionsDoneTxt", .place = Place::TopBand(560, 120, 40), .key = "MissionsAllDone"})
        .node()
        .SetActive(false);
    BuildBanner(modal.root);
}

const SceneRegistration registration{MissionsScreen::SceneName, BuildMissions};

} // namespace
} // namespace QovGameLogic

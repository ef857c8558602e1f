/*
 * Builds the news scene as one modal with a line-up of stars, a text and a single button. The
 * registration at the end ties the builder to the scene name that NewStarModalController loads.
 * The controller sits on the modal itself, and the button calls its OnClick.
 */
#include "game/app/news/new_star_modal_controller.h"
#include "game/app/widgets/android_back_button.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/constants.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

struct Newcomer {
    ActorList star;
    float across;
    float height;
    /// Its place in the group, which gives it a pose of its own.
    std::size_t place;
};

/// The one in the middle comes last, and so stands in front.
constexpr Newcomer Newcomers[] = {
    {ActorList::Milvane, -265, 520, 0}, {ActorList::Tobiano, 265, 520, 2}, {ActorList::Soverin, 0, 580, 1}};

void BuildLineUp(Node& body) {
    Node& stage = kit::Panel(
        body, {.name = "Stage", .place = kit::FullWidth(body, 680), .fill = {kit::Violet, kit::Pink}, .rays = true});
    kit::Sparkles(stage);
    for (const auto& [star, across, height, place] : Newcomers) {
        // Subtracting half the height keeps one edge of each figure on the same line at 270: a
        // height of 520 puts the centre at 10, and 580 puts it at -20. The width is two thirds of
        // the height.
        Node& spot = stage.AddChild(EnumName(star), Place::Centre(across, 270 - height / 2, height * 2 / 3, height));
        kit::Picture(spot, {.sprite = GroupFigure(EnumName(star), place)});
        // The lookup has no fallback, so a star added to Newcomers needs its entry in
        // ACTOR_TO_STRING too.
        kit::Tag(
            spot,
            {.place = Place::Bottom(-46, 0, 50), .text = Constants::ACTOR_TO_STRING.at(star), .color = kit::White});
    }
}

void BuildNewStarsScene(Scene& scene) {
    const auto modal = kit::Modal(scene, {.title = "NewStarsTitle", .tone = kit::Tone::Primary, .width = 960});
    const auto news = modal.Add<NewStarModalController>();
    BuildLineUp(modal.body);
    kit::Body(modal.body, {.key = "NewStarsText"});
    PressWithBackKey(kit::Button(modal.actions, {.name = "NewStarsButton",
                                                 .place = Place::Size(480, 130),
                                                 .key = "NewStarsButton",
                                                 .onClick = Bind(news, &NewStarModalController::OnClick)}));
}

const SceneRegistration registration{"NewestUpdates", BuildNewStarsScene};

} // namespace
} // namespace QovGameLogic

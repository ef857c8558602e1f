/*
 * Builds the victory window: the star on a podium in a 3D view, and over its foot a panel with the
 * star's card, name and comment. The parts are stored in the ui, which fills them when it shows
 * the window. The effect over the card is a clip of its own that starts inactive; its last step
 * calls OnLevelUpActorEffectFinished, which updates the card.
 */
#include "engine/animation/animator.h"
#include "engine/animation/keyed_clip.h"
#include "engine/core/screen_shape.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/level_up/level_up_windows.h"
#include "game/progression/stars/star_podium.h"
#include "game/tricks/screens/card_info.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using UI = CharacterProgressUIManager;

constexpr float CardWidth = 300, CardHeight = CardWidth * kit::CardHeight / kit::CardWidth;
/// Long enough for the curtain to have lifted before the level changes.
constexpr float EffectSeconds = 1.8f;

// The star's view runs from under the title down behind the top of the panel.
constexpr float StarTop = 230, StarHeight = 1100;
constexpr float PanelBottom = 260, PanelHeight = 340;
// 260 + 340 - 10 = 590, so the view's lower edge lies 10 points below the panel's top and no gap
// shows between them.
constexpr float StarBottom = PanelBottom + PanelHeight - 10;

void BuildStar(Node& window, UI& ui) {
    // On a safe height of 1920 the room is 1920 - 230 - 590 = 1100, just StarHeight; other screens
    // give more or less, and LayOutPodiumView gets both figures.
    const float room = ScreenShape::SafeHeight() - StarTop - StarBottom;
    auto& view = window.AddChild("StarView", LayOutPodiumView(StarBottom, StarHeight, room).place).Add<ModelView>();
    view.GetCamera().fieldOfView = 32;
    view.GetCamera().Aim({0, 1.6f, -4.7f}, {0, 0.86f, 0});
    AddStarPodium(view.Root());
    // The star's model gets an anchor beside the podium, because LevelUpVictoryWindowNext destroys
    // all the anchor's children, and the podium must stay.
    ui.levelUpVictoryWindowActorPositionAndScale = view.Root().AddChild("StarAnchor");
}

/// An arrow that rises through the card.
Node& BuildEffect(Node& card, UI& ui) {
    Node& effect = card.AddChild("LevelUpEffect", Place::Fill());
    kit::Sparkles(effect, {.place = Place::Fill(-50), .color = kit::Volt});
    Node& arrow =
        kit::Icon(effect,
                  {.place = Place::Centre(220, 220), .icon = "arrow-up-bold", .color = kit::Volt, .outlined = true})
            .node();
    // The arrow has no size until 0.8 s, is full from 1.1 to 1.6 s and is gone again at 1.8 s,
    // while it climbs from -120 to 170. The ui is called in that last moment, so the card changes
    // as the arrow vanishes.
    effect.Add<Animator>()
        .AddKeyed("Rise", EffectSeconds)
        .Anchored(arrow, {{0.8f, {0, -120}}, {EffectSeconds, {0, 170}}})
        .Scale(arrow, {{0.8f, Vec3{0}}, {1.1f, Vec3{1}, Ease::OutBack}, {1.6f, Vec3{1}}, {EffectSeconds, Vec3{0}}})
        .Call(EffectSeconds, Bind(ui, &UI::OnLevelUpActorEffectFinished));
    // Stays off until ShowLevelUpActorEffect turns it on.
    effect.SetActive(false);
    return effect;
}

void BuildPanel(Node& window, UI& ui) {
    Node& panel =
        kit::Panel(window, {.name = "StarPanel", .place = Place::BottomBand(PanelBottom, PanelHeight, kit::Margin)});
    kit::Enter(panel, kit::Entrance::Rise, 0.2f);
    Node& card = panel.AddChild("StarCard", Place::BottomLeft(36, 36, CardWidth, CardHeight));
    ui.cardInfo = CardInfo::Create(card, Place::Fill());
    // Added after the card's own view so that the arrow and sparkles lie over it.
    ui.levelUpActorEffect = BuildEffect(card, ui);

    // The card ends at 36 + 300 = 336, which leaves 40 points before the text at 376.
    constexpr float TextLeft = CardWidth + 76;
    ui.starNameText = kit::Title(panel, {.name = "StarName",
                                         .place = Place::Fill(TextLeft, 30, 36, 206),
                                         .align = TextAlign::Left,
                                         .personsName = true});
    ui.commentText = kit::Body(panel, {.name = "Comment",
                                       .place = Place::Fill(TextLeft, 144, 36, 30),
                                       .align = TextAlign::Left,
                                       .anchor = TextAnchor::Top});
}

} // namespace

void BuildVictoryWindow(Node& canvas, CharacterProgressUIManager& ui) {
    Node& window = canvas.AddChild("VictoryWindow", Place::Fill());
    ui.levelUpVictoryWindow = window;
    window.Add<kit::TakesTurns>();
    kit::Scenery(window, kit::Backdrop::Celebration);
    // The star goes in before the panel, which has to cover the lower edge of its view.
    BuildStar(window, ui);
    kit::Confetti(window);
    ui.titleText = kit::Banner(window, {.name = "VictoryTitle", .place = Place::Top(110, 0, 140)});
    kit::Enter(ui.titleText->node(), kit::Entrance::Burst);
    BuildPanel(window, ui);
    // The back key shares the button's way out, so leaving by it also clears the model and picks
    // the next screen.
    AddBackKey(kit::Button(window, {.name = "VictoryNextButton",
                                    .place = Place::Bottom(70, 620, 150),
                                    .key = "LevelUpNext",
                                    .onClick = Bind(ui, &UI::LevelUpVictoryWindowNext)}));
    window.SetActive(false);
}

} // namespace QovGameLogic

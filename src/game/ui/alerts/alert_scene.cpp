/*
 * Builds the alert's scene in code and registers it under the name that AlertBox loads. The
 * builder hands the title, picture, message and buttons to an AlertView, which AlertBox looks up
 * once the scene has loaded.
 */
#include "game/kit/kit.h"
#include "game/ui/alerts/alert_view.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

void BuildAlertScene(Scene& scene) {
    Node& canvas = kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = kit::Order::Alert});
    const kit::ModalParts modal = kit::Modal(canvas, {.name = "Pannel", .closable = true});
    modal.panel.name = "AlertBox";
    modal.title.node().name = "Titulo";

    const Ref<AlertView> alert = modal.Add<AlertView>();
    alert->title = modal.title;
    alert->picture = kit::Picture(modal.body, {.name = "Picture", .place = Place::Size(132, 132)});
    alert->message = kit::Body(modal.body, {.name = "Aviso"});
    alert->close = *modal.close;
    // The close button has no answer of its own: Dismiss passes its click on to No or OK.
    alert->close->onClick.Add(alert.Get(), Bind(alert, &AlertView::Dismiss));
    // The answers make their own sounds.
    alert->no = kit::SecondaryButton(modal.actions, {.name = "BotaoNao", .key = "NoAlert", .sound = ""});
    alert->yes = kit::Button(modal.actions, {.name = "BotaoSim", .key = "YesAlert", .sound = ""});
    alert->ok = kit::Button(modal.actions, {.name = "BotaoOk", .key = "OkAlert", .sound = ""});
    // Both get the back key because Show leaves just one of the two active.
    AddBackKey(*alert->no);
    AddBackKey(*alert->ok);
}

const SceneRegistration registration{"AlertScreen", BuildAlertScene};

} // namespace
} // namespace QovGameLogic

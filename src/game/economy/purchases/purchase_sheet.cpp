/*
 * Shows the payment window for the product that the purchase service has on its sheet, as a scene
 * registered under its own name. Each of the three buttons hands its answer to one method, which
 * passes it to the service and unloads the scene. While the window lives, modal windows of other
 * scenes are hidden, and its destruction brings them back.
 */
#include "game/economy/purchases/purchase_sheet.h"

#include "game/economy/purchases/prices.h"
#include "game/kit/kit.h"
#include "game/kit/views/modal_layout.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"
#include "platform/purchases/purchase_service.h"

namespace QovGameLogic {
namespace {

using platform::PurchaseService;
using enum PurchaseService::SheetAnswer;

void BuildPurchaseSheet(Scene& scene) {
    const kit::ModalParts modal =
        kit::Modal(scene, {.title = "PurchaseSheetTitle", .tone = kit::Tone::Gem, .order = kit::Order::Cover + 1});
    const Ref<PurchaseSheet> sheet = modal.Add<PurchaseSheet>();
    // Without a product the window still opens, with the notice and the buttons but no name or
    // price, so it can be answered all the same.
    if (const platform::Product* product = PurchaseService::ProductOnSheet()) {
        kit::Heading(modal.body, {.name = "Product", .text = PurchaseSheet::ProductName(*product), .size = 60});
        kit::Number(modal.body, {.name = "Price",
                                 .text = PriceAsRead(product->currencyCode, product->cents),
                                 .size = 130,
                                 .color = kit::Volt});
    }
    kit::Body(modal.body, {.name = "Notice", .key = "PurchaseSheetNotice"});
    kit::Button(modal.body, {.name = "FailPurchaseButton",
                             .place = Place::Size(460, 96),
                             .key = "PurchaseSheetDecline",
                             .tone = kit::Tone::Alert,
                             .onClick = Bind(sheet, &PurchaseSheet::Answer, Decline)});
    AddBackKey(kit::SecondaryButton(modal.actions, {.name = "CancelPurchaseButton",
                                                    .key = "PurchaseSheetCancel",
                                                    .onClick = Bind(sheet, &PurchaseSheet::Answer, Cancel)}));
    kit::Button(modal.actions, {.name = "ConfirmPurchaseButton",
                                .key = "PurchaseSheetConfirm",
                                .onClick = Bind(sheet, &PurchaseSheet::Answer, Confirm)});
}

const SceneRegistration registration{PurchaseSheet::SceneName, BuildPurchaseSheet};

} // namespace

std::string PurchaseSheet::ProductName(const platform::Product& product) {
    // A product with id "x" is looked up as "Pack_x"; the store's title stands in when no such
    // text exists.
    return LocalizationManager::GetValue("Pack_" + product.id).value_or(product.title);
}

void PurchaseSheet::Wake() {
    for (kit::ModalLayout* window : Instances<kit::ModalLayout>::Active()) {
        // The sheet has a modal window of its own in this scene, which must stay visible.
        if (window->node().GetScene() == node().GetScene()) continue;
        window->node().SetActive(false);
        m_heldBack.emplace_back(window->node());
    }
}

void PurchaseSheet::Answer(PurchaseService::SheetAnswer answer) {
    // The unload may not be immediate, so a second tap could still arrive; the service hears only
    // the first answer.
    if (std::exchange(m_answered, true)) return;
    PurchaseService::AnswerSheet(answer);
    Scenes::Unload(SceneName);
}

void PurchaseSheet::OnDestroy() {
    for (const Ref<Node>& window : m_heldBack) {
        // A window may have been destroyed while it was hidden, hence the check.
        if (window) window->SetActive(true);
    }
    if (!m_answered) PurchaseService::AnswerSheet(Cancel);
}

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "platform/purchases/purchase_service.h"

namespace QovGameLogic {

/// The face of the stand-in purchase service, in the place of a device's payment sheet.
class PurchaseSheet : public Component {
public:
    static constexpr const char* SceneName = "PurchaseSheet";

    static void Show() { Scenes::LoadAdditive(SceneName); }
    /// In the game's language: the stand-in store's own titles are in English only.
    [[nodiscard]] static std::string ProductName(const platform::Product& product);

    void Answer(platform::PurchaseService::SheetAnswer answer);
    /// The windows already open step back while the sheet is up, as under a device's own sheet, and come back after.
    void Wake() override;
    /// A sheet that is taken away unanswered cancels its purchase.
    void OnDestroy() override;

private:
    bool m_answered = false;
    std::vector<Ref<Node>> m_heldBack;
};

} // namespace QovGameLogic

#include "game/kit/views/modal_layout.h"

namespace QovGameLogic::kit {
namespace {

constexpr float ActionsGap = 40;

} // namespace

void ModalLayout::Arrange() {
    const float width = node().Size().x - 2 * ModalMargin;
    const bool titled = !title->GetText().empty();
    title->SetEnabled(titled);
    const float bannerWidth =
        std::clamp(title->PreferredSize(0).x + 80, std::min(420.0f, width), std::max(420.0f, width - 80));
    title->node().SetSize({bannerWidth, BannerHeight});

    ArrangeOwn(*body);
    float top = titled ? ModalMargin + BannerHeight / 2 - 6 : ModalMargin;
    Put(*body, {ModalMargin, top}, {width, body->Size().y});
    top += body->Size().y;

    const int buttons = ShownButtons();
    if (buttons > 0) {
        const float rowWidth = buttons == 1 ? std::min(width, 480.0f) : width;
        Put(*actions, {(node().Size().x - rowWidth) / 2, top + ActionsGap}, {rowWidth, ActionsHeight});
        top += ActionsGap + ActionsHeight;
    }
    node().SetSize({node().Size().x, top + ModalMargin - 8});
}

int ModalLayout::ShownButtons() const {
    const auto shown = [](const Node* button) { return button->IsActive() && !button->IsDoomed(); };
    return static_cast<int>(std::count_if(actions->Children().begin(), actions->Children().end(), shown));
}

} // namespace QovGameLogic::kit

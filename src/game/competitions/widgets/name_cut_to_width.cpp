#include "game/competitions/widgets/name_cut_to_width.h"

#include "engine/ui/text.h"
#include "game/kit/cut_to_fit.h"

namespace QovGameLogic {
namespace {

/// A row's name may shrink this far; a longer one is cut, as on the status bar and the results.
constexpr float SmallestName = 30;

float RoomOf(const Text& text) {
    return text.node().Size().x - 2 * text.padding.x;
}

} // namespace

void NameCutToWidth::Show(std::string_view name) {
    m_name = name;
    Cut();
}

void NameCutToWidth::LateUpdate() {
    if (const Text* text = node().Get<Text>(); text && RoomOf(*text) != m_room) Cut();
}

void NameCutToWidth::Cut() {
    Text* text = node().Get<Text>();
    if (!text) return;
    m_room = RoomOf(*text);
    text->SetText(kit::CutToFit(m_name, text->style, m_room, SmallestName));
}

} // namespace QovGameLogic

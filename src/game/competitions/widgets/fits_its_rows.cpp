#include "game/competitions/widgets/fits_its_rows.h"

namespace QovGameLogic {

void FitsItsRows::Arrange() {
    if (!panel || !content) return;
    const float room = node().Size().y;
    const float height = std::clamp(content->Size().y + 2 * edge, std::min(smallest, room), room);
    const Placement place = Place::TopBand(centred ? (room - height) / 2 : 0, height, 0);
    if (panel->GetPlacement() != place) panel->SetPlacement(place);
}

} // namespace QovGameLogic

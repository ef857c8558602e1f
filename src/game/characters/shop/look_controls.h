#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_type.h"

namespace QovGameLogic {

class CosmeticRadioButton;
class FittingRoom;
namespace kit {
class StyledButton;
} // namespace kit

/// The gender button, and the skin and eye colours, of which one row shows at a time.
class LookControls : public Component {
public:
    static constexpr float Height = 264;

    static LookControls& Create(Node& parent, const Placement& place, FittingRoom& room);
    /// An area in which a drag turns the character.
    static void AddTurntable(Node& parent, const Placement& place);

    /// Darkens the bottom of the screen, where a close view would show the legs around the panel.
    static void AddShade(Node& screen, float height);

    void OpenSkinColorArea() { OpenArea(m_skin, m_eyes); }
    void OpenEyeColorArea() { OpenArea(m_eyes, m_skin); }

private:
    struct ColourArea {
        Ref<kit::StyledButton> tab;
        Ref<Node> row;
        std::vector<Ref<CosmeticRadioButton>> choices;
    };

    static void BuildArea(ColourArea& area, Node& holder, const std::string& name, CosmeticType kind,
                          const std::function<void(int)>& choose, Action next);
    static void OpenArea(const ColourArea& opened, const ColourArea& closed);
    static void ShowChoice(const ColourArea& area, int chosen);
    void ShowLook();

    Ref<FittingRoom> m_room;
    Ref<kit::StyledButton> m_genderButton;
    ColourArea m_skin, m_eyes;
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_type.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// A badge that counts the skins which the player has won and not yet looked at.
class NewSkinCountBehaviour : public Component {
public:
    /// Counts all of them, on the menu's button.
    explicit NewSkinCountBehaviour(Text& badge);
    /// Counts those of one kind.
    NewSkinCountBehaviour(Text& badge, CosmeticType kind);

    void Start() override { UpdateCount(); }
    void UpdateCount();

    bool isMainMenu = true;
    CosmeticType type = CosmeticType::None;
    /// Its node is hidden while there is nothing to count.
    Ref<Text> countText;

private:
    [[nodiscard]] int Count() const;
};

} // namespace QovGameLogic

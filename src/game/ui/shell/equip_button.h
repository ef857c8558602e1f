#pragma once

#include "game/prelude.h"

#include "game/ui/modals/modal_controller.h"

namespace QovGameLogic {

/// The equip button of a tile in a modal panel.
class EquipButton : public Component {
public:
    void Start() override {
        const Node* const tile = node().Parent();
        const Node* const panel = tile ? tile->Parent() : nullptr;
        _modal = panel ? panel->Get<ModalController>() : nullptr;
    }

    /// Marks the panel as in use.
    void RemoveEvidence() {
        if (_modal) _modal->_active = true;
    }

private:
    Ref<ModalController> _modal;
};

} // namespace QovGameLogic

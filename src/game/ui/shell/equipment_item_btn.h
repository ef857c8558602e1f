#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"

namespace QovGameLogic {

/// An item's tile, whose children "title" and "description" show its texts.
class EquipmentItemBTN : public Component {
public:
    void Start() override { OnEquipEquippable(); }

    /// Refreshes this tile and every tile that it lies in.
    void OnEquipEquippable() {
        for (const Node* above = &node(); above; above = above->Parent()) {
            if (const auto* tile = above->Get<EquipmentItemBTN>()) {
                tile->Write("title", tile->Title);
                tile->Write("description", tile->Description);
            }
        }
    }

    std::string Title, Description;

private:
    void Write(std::string_view childName, const std::string& words) const {
        const Node* const child = node().FindChild(childName);
        if (Text* text = child ? child->Get<Text>() : nullptr) text->SetText(words);
    }
};

} // namespace QovGameLogic

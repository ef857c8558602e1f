#pragma once

#include "game/prelude.h"

#include "engine/render/drawable.h"

namespace QovGameLogic {

/// Draws its ball only while another node is active.
class BallVisibilityBehavior : public Component {
public:
    void Update() override {
        if (!visibilityReference || visibilityReference->IsActiveInHierarchy() == m_OldStatus) return;
        m_OldStatus = !m_OldStatus;
        for (Drawable* part : node().GetAllInChildren<Drawable>()) part->SetEnabled(m_OldStatus);
    }

    Ref<Node> visibilityReference;

private:
    bool m_OldStatus = false;
};

} // namespace QovGameLogic

/*
 * Copies the alpha of the parent's graphic to the node's own graphic on each update, leaving the
 * other colour channels alone.
 */
#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// Gives its graphic the opacity of its parent's.
class ParentMimic : public Component {
public:
    void Start() override {
        // Both graphics are looked up here and not again, so a later change of parent goes
        // unnoticed.
        image = node().Get<Graphic>();
        parentImage = node().Parent() ? node().Parent()->Get<Graphic>() : nullptr;
    }
    void Update() override {
        if (mimicAlpha && image && parentImage) image->color.a = parentImage->color.a;
    }

    bool mimicAlpha = true;

private:
    Ref<Graphic> image, parentImage;
};

} // namespace QovGameLogic

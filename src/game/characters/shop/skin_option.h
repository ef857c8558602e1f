#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace nd {
class Image;
class Shape;
} // namespace nd

namespace QovGameLogic {

ND_ENUM(SkinState, Equipped, Selected, NewSkin, HaveIt, None);

/// The tile of one skin in the item panel.
class SkinOption : public Component {
public:
    /// Small enough that a row of eight fits the panel unscrolled; only the longest rows scroll.
    static constexpr float Side = 106;

    /// A tile named "Skin" + its position in the row.
    static SkinOption& Create(Node& row, Action onClick);

    /// Only the first call has an effect.
    void Initialize(int id, SpritePtr picture, SkinState skinState);
    /// Tiles stay while their item is shown, so that the row keeps its scroll position.
    void SetState(SkinState skinState);

    int index = 0;
    bool isReady = false;
    SkinState state = SkinState::None;
    Ref<Shape> border;
    Ref<Image> icon;

private:
    Ref<Node> m_tick, m_lock, m_newTag;
};

} // namespace QovGameLogic

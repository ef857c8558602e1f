#pragma once

#include "game/prelude.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/kit/theme.h"
#include "game/kit/views/plated_text.h"

namespace QovGameLogic::kit {

inline constexpr const char* ClickSound = "clickButton";

/// A button that clicks audibly and gives way under the finger. The parts that its builder did not make are null.
class StyledButton : public nd::Button {
public:
    void OnEnable() override;
    void Update() override;
    void OnClick() override;

    /// Grey while the button itself is not interactable.
    [[nodiscard]] Tone ShownTone() const { return interactable ? tone : Tone::Disabled; }
    /// From 0 at rest to 1 when held down; a little below 0 as it springs back.
    [[nodiscard]] float Press() const { return m_press; }

    Tone tone = Tone::Primary;
    /// Empty for a button whose action makes a sound of its own.
    std::string sound = ClickSound;
    Ref<Text> label;
    Ref<Image> icon;
    /// The amount on the dark chip of a button that has a cost.
    Ref<Text> cost;
    /// Hidden until it is given a count or made active.
    Ref<PlatedText> badge;
    /// What drops with the face. A button without it shrinks instead.
    Ref<Node> face;
    /// Called when the shown tone changes, to colour what lies on the face.
    std::function<void(Tone)> recolor;

private:
    void ShowTone();
    void ShowPress();

    std::optional<Tone> m_shownTone;
    float m_press = 0;
    float m_releasedFrom = 0, m_sinceRelease = 0;
};

} // namespace QovGameLogic::kit

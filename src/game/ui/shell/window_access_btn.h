#pragma once

#include "game/prelude.h"

namespace nd {
class Canvas;
} // namespace nd

namespace QovGameLogic {

struct WindowAccess {
    Ref<Node> window;
    /// The window's name, for one that lies in another scene. It also names the light that the character gets.
    std::string alternativeWindow;
    /// Shows the window; false hides it.
    bool opening = true;
    /// Every node with this tag is hidden first.
    std::string windowGroupTag;
    /// The back key then clicks the button on this node.
    bool isBackButton = false;
    /// Shows the menu's character, or hides it with `removeCharacter`.
    bool canChangeCharacter = false;
    bool removeCharacter = false;
};

/// Shows or hides a window, for the button that is wired to it. It makes the sound, so the button should not.
class WindowAccessBTN : public Component, public WindowAccess {
public:
    explicit WindowAccessBTN(WindowAccess access = {}) : WindowAccess{std::move(access)} {}

    /// The canvas of the first such button to wake: the menu's.
    static inline Ref<Canvas> hud;
    static inline const StartState hudAtStart{hud};

    void OnClick();
    static void CallStoreSession(unsigned session);

    void Wake() override;

private:
    void CloseGroup() const;
    void FindWindow();
};

} // namespace QovGameLogic

#pragma once

#include "game/prelude.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing.h"
#include "game/kit/art/scenery.h"
#include "game/kit/layouts.h"
#include "game/kit/views/styled_button.h"

namespace QovGameLogic::kit {

struct ScreenDesc {
    std::string name = "Canvas";
    /// Any but `None` also keeps touches from the screens below.
    Backdrop backdrop = Backdrop::Menu;
    int order = Order::Screen;
};

/// A canvas over the whole screen. Build on the node that it returns.
Node& Screen(Scene& scene, const ScreenDesc& desc = {});
/// A backdrop that fills its parent and catches touches.
Drawing& Scenery(Node& parent, Backdrop backdrop);
/// A backdrop that the main camera draws behind its 3D models. Put a screen with no backdrop over it.
Canvas& FarScenery(Scene& scene, Backdrop backdrop);
/// An invisible sheet over its parent that swallows touches while it is active.
Node& Blocker(Node& parent, std::string name = "Blocker");

struct HeaderDesc {
    std::string key, text;
    /// The back button's name. Empty for a header without one.
    std::string backName = "BackButton";
    Action onBack;
};

struct HeaderParts {
    Node& root;
    Text& title;
    Ref<StyledButton> back;
    /// A row at the right end, for wallets and buttons. The title gives way to it.
    Node& trailing;
};

/// The top `HeaderHeight` of a screen.
HeaderParts Header(Node& screen, const HeaderDesc& desc);

struct ModalDesc {
    std::string name = "Modal";
    /// A localization key; or else `titleText`, which shows as it stands. With neither there is no banner until the
    /// title is given a text.
    std::string title, titleText;
    Tone tone = Tone::Alert;
    float width = 900;
    /// With 0 the body is a centred column and the modal grows with it. Otherwise the body is a free area this high.
    float bodyHeight = 0;
    /// Shows the close button, named "CloseButton". Giving `onClose` does so too.
    bool closable = false;
    Action onClose;
    /// Of the canvas, for a modal that is a scene of its own.
    int order = Order::Overlay;
};

struct ModalParts {
    /// The scrim and all: show and hide this.
    Node& root;
    Node& panel;
    PlatedText& title;
    Node& body;
    /// A row of buttons under the body. It takes no room while it is empty.
    Node& actions;
    Ref<StyledButton> close;

    /// Puts the modal's behaviour on its root.
    template <class T>
    Ref<T> Add() const {
        return root.Add<T>();
    }
};

/// A panel that pops up over a scrim: as a canvas of its own, or inside a screen.
ModalParts Modal(Scene& scene, const ModalDesc& desc = {});
ModalParts Modal(Node& parent, const ModalDesc& desc = {});

/// The side of a bubble that points at the speaker.
enum class Tail { Left, Right, Down, None };

struct BubbleDesc {
    std::string name = "Bubble";
    /// Left out: 620 by 260.
    Where place;
    std::string key, text;
    /// Of the name on its tag.
    std::string speakerKey;
    Tail tail = Tail::Left;
};

struct BubbleParts {
    Node& root;
    /// Inactive when no speaker was given.
    PlatedText& speaker;
    Text& text;
    /// The arrows that invite a tap.
    Node& more;
};

/// What the coach says. It catches no touches.
BubbleParts CoachBubble(Node& parent, const BubbleDesc& desc = {});

} // namespace QovGameLogic::kit

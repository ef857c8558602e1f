#pragma once

#include "game/prelude.h"

#include "game/kit/buttons.h"
#include "game/kit/views/tab_bar.h"

namespace QovGameLogic::kit {

struct TabDesc {
    std::string name = "Tab";
    std::string key, text;
    /// The navigation bar needs one; a tab may have one.
    std::string icon;
    /// On every tap, also when it is already chosen.
    Action onClick;
};

struct TabsDesc {
    std::string name = "Tabs";
    /// Left out: the parent's width by 100; for the navigation bar, the bottom of the screen.
    Where place;
    std::vector<TabDesc> tabs;
    int selected = 0;
    std::function<void(int)> onSelected;
};

/// A tap chooses a tab.
TabBar& Tabs(Node& parent, const TabsDesc& desc);
/// A tap only calls the tab's action: the choice stays with the screen that the bar belongs to.
TabBar& NavigationBar(Node& parent, const TabsDesc& desc);

} // namespace QovGameLogic::kit

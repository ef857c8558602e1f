#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The tabs of the navigation bar, from the left.
enum class MenuTab { Store, Tricks, Play, Locker, Ranks };

/// Adds the navigation bar to a screen. On a screen that lies over the menu, `close` takes that screen away before
/// another tab opens its own.
void BuildMenuNavigation(Node& screen, MenuTab current, Action close = {});

/// The menu's own button for a tab; null while the menu is not loaded.
[[nodiscard]] Node* FindMenuButton(MenuTab tab);

} // namespace QovGameLogic

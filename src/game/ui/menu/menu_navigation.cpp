/*
 * Builds the navigation bar for the menu and for the screens that lie over it, from one table of
 * destinations. On the menu a tab runs its destination directly; elsewhere it closes the screen
 * and clicks the menu's own button, found by name.
 */
#include "game/ui/menu/menu_navigation.h"

#include "game/app/widgets/offline_click_behaviour.h"
#include "game/competitions/rankings/app_ranking.h"
#include "game/kit/kit.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {
namespace {

struct Destination {
    /// The menu's buttons are named for the lessons that point at them, so the other bars need other names.
    const char *buttonName, *tabName;
    const char *key, *icon;
    void (*open)();
};

// In the order of MenuTab, whose values index this table; a new tab must go in the same place in
// both. Play opens nothing: from another screen, closing that screen already leaves the menu in
// view.
const Destination Destinations[] = {
    {"StoreButton", "StoreTab", "MenuStore", "cart", [] { AppMainMenu::OpenStore(); }},
    {"TricksButton", "TricksTab", "MenuTricks", "cards", [] { AppMainMenu::SendChallengeConfig("TricksManager"); }},
    {"HomeButton", "PlayTab", "MenuPlay", "soccer", [] {}},
    {"LockerButton", "LockerTab", "MenuLocker", "tshirt-crew", [] { SceneCallBTN::Call({.scene = "CosmeticShop"}); }},
    {"RanksButton", "RanksTab", "MenuRanks", "trophy", [] { AppRanking::Show(AppRanking::RankingStyle::Full); }},
};

/// Goes through the menu's own button, so that a tab which is hidden or locked there is so everywhere.
void SwitchTo(MenuTab tab, const Action& close) {
    if (close) close();
    const Node* const button = FindMenuButton(tab);
    if (button && button->IsActive()) button->Get<Button>()->Click();
}

} // namespace

void BuildMenuNavigation(Node& screen, MenuTab current, Action close) {
    kit::TabsDesc bar{.name = "Navigation", .selected = static_cast<int>(current)};
    for (const Destination& destination : Destinations) {
        // The count of tabs added so far is this one's index: 0 for Store, 2 for Play.
        const auto tab = static_cast<MenuTab>(bar.tabs.size());
        if (current == MenuTab::Play) {
            bar.tabs.push_back({.name = destination.buttonName,
                                .key = destination.key,
                                .icon = destination.icon,
                                .onClick = destination.open});
        } else {
            // The current tab gets an empty action, so that tapping it does not close its own
            // screen.
            const Action onClick = tab == current ? Action{} : [tab, close] { SwitchTo(tab, close); };
            bar.tabs.push_back(
                {.name = destination.tabName, .key = destination.key, .icon = destination.icon, .onClick = onClick});
        }
    }
    const Node& navigation = kit::NavigationBar(screen, bar).node();
    // These names exist only on the menu's bar, so on other bars the search finds nothing; their
    // tabs reach the behaviour through the menu's button.
    for (const char* needsService : {"StoreButton", "RanksButton"}) {
        if (Node* const button = navigation.FindDescendant(needsService)) button->Add<OfflineClickBehaviour>();
    }
}

Node* FindMenuButton(MenuTab tab) {
    const std::string_view name = Destinations[static_cast<int>(tab)].buttonName;
    // Hidden buttons are found too, so a caller must check IsActive itself, as SwitchTo does.
    const std::vector<Node*> found =
        FindNodes([name](const Node& node) { return node.name == name; }, Inactive::Include);
    return found.empty() ? nullptr : found.front();
}

} // namespace QovGameLogic

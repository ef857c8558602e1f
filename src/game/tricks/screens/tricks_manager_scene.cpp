/*
 * Builds the screen where the player arranges the deck from the collection, and wires it to
 * AppTrickManager. A scrolling page holds the deck, the ways to play it and the collection; the
 * title, the menu bar, the drag layer and the lesson hints stand outside it. The manager is
 * created first because each section's builder stores nodes in it or binds to its methods.
 * Dragging is set up after the page, since it joins the lists that the deck and the collection
 * create.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/stack_layout.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/widgets/offline_click_behaviour.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/competitions/social/social_network_manager.h"
#include "game/kit/kit.h"
#include "game/kit/views/ends_on_whole_rows.h"
#include "game/tricks/screens/app_trick_manager.h"
#include "game/tricks/screens/card_dragger.h"
#include "game/tricks/screens/reorderable_list.h"
#include "game/tricks/screens/upgrade_lessons.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/widgets/play_tutorial_on_start.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

// The title stands under the status bar.
constexpr float TitleTop = 176, TitleHeight = 110, ListTop = TitleTop + TitleHeight;
constexpr float ButtonsHeight = 106;
/// The most that each gap between the deck, the ways to play it and the collection widens by, where the page ends on
/// whole rows of cards with room to spare.
constexpr float WidestGap = kit::Gap;

// The slots, the deck's cards and the collection share these measures, so a card keeps its size
// when it moves between lists. Four columns take 4 x 224 + 3 x 22 = 962 across. The tall cell
// leaves room for the bar of copies that hangs below a card.
kit::GridDesc CardGrid(std::string name) {
    return {.name = std::move(name), .cell = {224, 350}, .spacing = {22, 30}, .columns = 4, .padding = {0, 10, 0, 0}};
}

// The node is both the drop area and the parent of the cards. The deck does not use this, because
// its drop area reaches beyond its cards.
ReorderableList& AddList(Node& node) {
    auto& list = node.Add<ReorderableList>();
    list.content = node;
    return list;
}

void BuildTitle(Node& screen, AppTrickManager& manager) {
    Node& row = kit::Row(screen, {.name = "TitleRow", .place = Place::TopBand(TitleTop, TitleHeight, kit::Margin)});
    auto& back = kit::IconButton(row, {.name = "BackButton",
                                       .place = Place::Size(96, 100),
                                       .icon = "arrow-left",
                                       .sound = "ui_return",
                                       .onClick = Bind(manager, &AppTrickManager::Close)});
    AddBackKey(back);
    // Each control that leads off this screen is collected in waysOut, here and in the builders
    // below. A new exit belongs there too.
    manager.waysOut.push_back(back.node());
    // The title has no width of its own and takes what the back button and the pill leave.
    kit::Flexible(
        kit::Title(row, {.place = Place::Size(0, TitleHeight), .key = "MenuTricks", .align = TextAlign::Left}).node());

    Node& pill = kit::Pill(row, Place::Size(330, 80), "DeckPoints").node();
    kit::Caption(pill, {.place = Place::Left(28, 110, 40), .key = "TricksDeck", .align = TextAlign::Left});
    manager.m_playerDeckPontuation = kit::Number(
        pill, {.name = "Points", .place = Place::Right(26, 170, 70), .color = kit::Sun, .align = TextAlign::Right});
}

Node& BuildDeck(Node& page, AppTrickManager& manager) {
    Node& panel = kit::Panel(page, {.name = "Deck"});
    panel.Add<StackLayout>(StackStyle{Axis::Vertical, 20, {28, 52, 28, 28}, Justify::Start, Justify::Stretch, true});
    // Floating keeps the tag out of the stack, so it takes up no row. It hangs over the panel's
    // edge from -26 to 32, and the top padding of 52 keeps the slots 20 clear of it.
    kit::Floating(
        kit::Tag(panel, {.place = Place::TopLeft(36, -26, 230, 58), .key = "TricksMyDeck", .color = kit::Volt}).node());

    // The slots give the panel its height, and the cards lie on them.
    Node& slots = kit::Grid(panel, CardGrid("Slots"));
    manager.shadowPlayerSequenceList = slots;
    // The insets repeat the stack's left, top and right padding, so that the deck's cards lie
    // exactly on the slots. The bottom inset is 0, so a card let go over the buttons still lands
    // in the deck, and with no card under the pointer it goes to the end.
    Node& dropArea = kit::Floating(panel.AddChild("Sequence", Place::Fill(28, 52, 28, 0)));
    manager.playerSequenceList = dropArea.Add<ReorderableList>();
    manager.playerSequenceList->content = kit::Grid(dropArea, CardGrid("DeckCards"));

    // Added after the drop area, which reaches down over this row, so that the buttons lie on top
    // of it.
    Node& buttons = kit::Row(panel, {.name = "DeckButtons", .place = Place::Size(0, ButtonsHeight)});
    manager.waysOut.push_back(buttons);
    kit::SecondaryButton(buttons, {.name = "TrainButton",
                                   .place = Place::Size(384, ButtonsHeight),
                                   .key = "TricksTrain",
                                   .icon = "dumbbell",
                                   .sound = "ui_confirm",
                                   .onClick = Guard(&manager, [&manager] { manager.SetTraining("GameScene"); })});
    kit::Button(buttons, {.name = "PlayDeckButton",
                          .place = Place::Size(550, ButtonsHeight),
                          .key = "TricksPlayDeck",
                          .icon = "play",
                          .sound = "ui_confirm",
                          .onClick = Bind(manager, &AppTrickManager::PlayChallengeMode)});
    return panel;
}

/// The other places where the deck is played. They share the row evenly. They all live on the service, so the
/// offline edition leaves them out, as its menu does.
void BuildCompetitions(Node& page, AppTrickManager& manager, kit::ListRows& rows) {
    // Returning before the row exists also keeps it out of waysOut and of the rows that the page's
    // end is measured by.
    if (AppEventsController::OfflineMode()) return;
    Node& row = kit::Row(page, {.name = "Competitions", .place = Place::Size(0, 96), .padding = {12, 0, 12, 0}});
    manager.waysOut.push_back(row);
    rows.rows.push_back(row);
    // The description is taken by value because its place is overwritten. A width of 0 made
    // flexible gives each button an equal share, whether there are two or three.
    const auto add = [&row](kit::ButtonDesc desc) {
        desc.place = Place::Size(0, 96);
        kit::Flexible(kit::SecondaryButton(row, std::move(desc)).node()).Add<OfflineClickBehaviour>();
    };
    add({.name = "TournamentButton",
         .key = "TricksTournaments",
         .icon = "trophy",
         .onClick = Bind(manager, &AppTrickManager::OnTournamentClick)});
    add({.name = "InboxButton", .key = "InboxTitle", .icon = "email", .onClick = AppActivities::Show});
    // This ends the builder, so a button that has nothing to do with friends has to be added above
    // it.
    if (AppEventsController::Settings().DisableSocial) return;
    add({.name = "DeckFriendsButton",
         .key = "FriendsTitle",
         .icon = "account-multiple",
         .onClick = SocialNetworkManager::Show});
}

void BuildCollection(Node& page, AppTrickManager& manager, kit::ListRows& rows) {
    Node& heading = page.AddChild("CollectionHeading", Place::Size(0, 64));
    manager.foundCount = kit::Section(heading, {.place = Place::Fill(22, 2, 22, 2), .key = "TricksCollection"}).note;
    Node& grid = kit::Grid(page, CardGrid("Collection"));
    // The collection takes drops too, so a deck card can be carried back into it.
    manager.activeTricksList = AddList(grid);
    rows.headings.push_back(heading);
    rows.grids.push_back(grid);
}

void BuildDragging(Node& screen, AppTrickManager& manager) {
    Node& cancel =
        kit::Panel(screen, {.name = "CancelArea", .place = Place::BottomBand(24, 200, 24), .glow = kit::Pink});
    kit::Heading(cancel, {.key = "TricksPutBack"});
    manager.cancelArea = cancel.Add<ReorderableList>();
    // The dragger puts the card under this node before it raises onAdded, so the handler finds it
    // there.
    manager.cancelArea->content = cancel.AddChild("Dropped", Place::Fill());

    // A lifted card becomes a child of this layer. It comes after the cancel area so that the card
    // is drawn above it.
    Node& layer = screen.AddChild("DragLayer", Place::Fill());
    // A carried card must not take the release as a tap.
    layer.Add<Group>().catchesTouches = false;
    manager.dragger = layer.Add<CardDragger>();
    // A drop goes to the first active list that accepts the point. The cancel area lies over the
    // foot of the page, so it has to come before the lists it covers.
    manager.dragger->lists = {manager.cancelArea, manager.playerSequenceList, manager.activeTricksList};

    // On a drop the list's onAdded runs first and onReleased after it, so OnDragEnded sees the
    // result of the other handlers.
    manager.dragger->onReleased.Add(&manager, Bind(manager, &AppTrickManager::OnDragEnded));
    manager.cancelArea->onAdded.Add(&manager, Bind(manager, &AppTrickManager::OnDropCardOnCancel));
    manager.activeTricksList->onGrabbed.Add(&manager, Bind(manager, &AppTrickManager::OnDragActiveCards));
    manager.activeTricksList->onGrabbed.Add(&manager, Bind(manager, &AppTrickManager::OnDragCards, true));
    // This also runs when a deck card is dropped back into the deck, as after a change of order.
    manager.playerSequenceList->onAdded.Add(&manager, Bind(manager, &AppTrickManager::OnDropCardOnDeck));
}

void BuildLessonHints(Node& screen, AppTrickManager& manager) {
    // The glow and the hand are built last, so they lie over the rest of the screen, and both
    // start hidden until a lesson needs them.
    manager.m_learnedTricksFocus =
        kit::Glow(screen, {.name = "Focus", .place = Place::Centre(520, 600), .color = kit::Volt}).node();
    manager.m_learnedTricksFocus->SetActive(false);
    manager.m_trickTutorialHand = AddTappingHand(screen, Place::Centre(0, 0));
    manager.m_trickTutorialHand->SetActive(false);
    PlayTutorialOnStart::AddIfUnplayed(screen, UpgradeLessons::FirstChallenge);
}

void BuildTricksManager(Scene& scene) {
    Node& screen = kit::Screen(scene);
    auto& manager = screen.Add<AppTrickManager>();
    manager.notificationController = screen.Add<InGameNotificationController>();
    manager.notificationController->id = AppTrickManager::SceneName;
    manager.notificationController->isProceduralLoad = true;

    // The page keeps the look's margin above the menu's bar, which the bar's raised tab stands in, and rests on whole
    // rows of cards there, with a bar at its edge while more lie below.
    Node& room = screen.AddChild("PageRoom", Place::Fill(0, ListTop, 0, kit::NavigationHeight + kit::Margin));
    const kit::ScrollParts page = kit::ScrollList(room, {.name = "Page",
                                                         .place = Place::Fill(),
                                                         .spacing = kit::Gap,
                                                         .padding = {28, 40, 28, 40},
                                                         .showsMoreBelow = true});
    manager.m_tricksScroll = page.view;
    // A press that strays too far to lift a card is a scroll.
    page.view.dragThreshold = CardDragger::StrayDistance;
    kit::Enter(page.view.node(), kit::Entrance::Fade);
    // The builders append to the page and to these rows in the same order, from top to bottom.
    // RestOnWholeRows needs the full set, so it comes after them.
    kit::ListRows rows{.rows = {BuildDeck(page.content, manager)}};
    BuildCompetitions(page.content, manager, rows);
    BuildCollection(page.content, manager, rows);
    kit::RestOnWholeRows(room, page, rows, WidestGap);
    BuildTitle(screen, manager);

    // Built after the page so that the bar's raised tab is drawn over it.
    Node& navigation = screen.AddChild("NavigationHolder", Place::Fill());
    BuildMenuNavigation(navigation, MenuTab::Tricks, Bind(manager, &AppTrickManager::Close));
    manager.waysOut.push_back(navigation);

    // The dragger copies its references to the lists, so the deck and the collection have to exist
    // by now. Coming after the menu bar, the carried card also passes over it.
    BuildDragging(screen, manager);
    BuildLessonHints(screen, manager);
}

// Constructing this object registers the builder under the scene's name; nothing here calls it
// directly.
const SceneRegistration registration{AppTrickManager::SceneName, BuildTricksManager};

} // namespace
} // namespace QovGameLogic

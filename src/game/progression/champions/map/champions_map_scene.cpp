/*
 * Builds the node tree of the champions map and registers it under a scene name. The screen
 * carries the AppChampionsMap component, and three builders each hang a page on that screen and
 * store in the component the nodes it works with: a list of stars, a list of one star's stages and
 * the page for a stage's challenges. Of the three, just the list of stars is left active here. The
 * header is added after the pages and is shared by them.
 */
#include "engine/ui/canvas.h"
#include "game/app/widgets/offline_click_behaviour.h"
#include "game/kit/kit.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/progression/champions/map/app_champions_map.h"
#include "game/progression/champions/map/rooftops.h"
#include "game/progression/energy/energy_button_behaviour.h"
#include "game/ui/shell/back_key.h"
#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {

namespace {

// The lists start where the summary ends, at 196 + 150 = 346 points from the top, so a change to
// either value moves the lists as well.
constexpr float SummaryTop = 196, SummaryHeight = 150;
// The most that a tall screen widens each gap between a star's places by: as far apart as that, four of them span a
// 9:21 phone.
constexpr float WidestSpread = 120;

ChampionStarUIBehaviour& AddStarCounter(Node& parent, const Placement& place) {
    Node& row = kit::Row(parent, {.name = "StarCounter", .place = place, .spacing = 6, .along = Justify::End});
    // The component sits on the row itself, so its Active hides the picture and the slash along
    // with the two numbers.
    auto& counter = row.Add<ChampionStarUIBehaviour>();
    kit::Picture(row, {.place = Place::Size(64, 64), .sprite = kit::StarSprite()});
    counter.m_totalPlayerStar = kit::Number(row, {.name = "PlayerStars", .color = kit::Sun});
    kit::Number(row, {.text = "/", .color = kit::Mute});
    counter.m_totalStar = kit::Number(row, {.name = "TotalStars", .color = kit::Mute});
    return counter;
}

// Handles to the parts of a page that its builder still has to fill. The nodes belong to the tree;
// the references here serve only while the scene is built.
struct ListPage {
    Node& root;
    Node& summary;
    kit::ScrollParts list;
};

ListPage AddListPage(Node& screen, std::string name) {
    Node& page = screen.AddChild(std::move(name), Place::Fill());
    kit::Scenery(page, kit::Backdrop::Skyline);
    const kit::ScrollParts list = kit::ScrollList(page, {.place = Place::Fill(0, SummaryTop + SummaryHeight, 0, 0),
                                                         .spacing = 30,
                                                         .padding = {kit::Margin, 36, kit::Margin, kit::Margin}});
    Node& summary =
        kit::Panel(page, {.name = "Summary", .place = Place::TopBand(SummaryTop, SummaryHeight, kit::Margin)});
    return {page, summary, list};
}

void BuildChallengesPage(Node& screen, AppChampionsMap& map) {
    Node& page = screen.AddChild("StagePage", Place::Fill());
    map.m_stageView = page;
    // The place and its dusk run on under a notch and a home bar; the challenges keep to the safe area.
    map.m_stageImage = kit::Picture(page, {.name = "Location", .fit = ImageFit::Cover});
    map.m_stageImage->node().Add<ScreenEdges>();
    kit::Sketch(page, "Dusk", Place::Fill(), Rooftops::PaintDusk).node().Add<ScreenEdges>();
    // Added last, so that what is put in it later is drawn over the picture and the dusk.
    map.m_layoutList = page.AddChild("Pages", Place::Fill());
    page.SetActive(false);
}

void BuildStagesPage(Node& screen, AppChampionsMap& map) {
    const ListPage page = AddListPage(screen, "WorldPanel");
    map.m_worldPanel = page.root;
    map.m_worldList = page.list.content;
    // A star's few places stand apart down a tall screen rather than over a band of the skyline.
    page.list.view.node().Add<kit::SpreadsToFill>().Hold(page.list.content, {.widest = WidestSpread});
    map.m_starNameOnTitle = kit::Heading(page.summary, {.name = "StarName",
                                                        .place = Place::Left(44, 600, 100),
                                                        .size = 68,
                                                        .align = TextAlign::Left,
                                                        .personsName = true});
    map.m_worldStars = AddStarCounter(page.summary, Place::Right(40, 280, 70));
    page.root.SetActive(false);
}

void BuildStarsPage(Node& screen, AppChampionsMap& map) {
    const ListPage page = AddListPage(screen, "PreWorldPanel");
    map.m_preWorldStage = page.root;
    map.m_preWorldList = page.list.content;
    // The five stars stand apart down a tall screen rather than over a band of the skyline.
    page.list.view.node().Add<kit::SpreadsToFill>().Hold(page.list.content, {.widest = WidestSpread});

    Node& row = kit::Row(page.summary, {.padding = {44, 0, 24, 0}});
    // Begins with no width and is flexible, so it takes what the ranking button leaves of the row.
    Node& total = kit::Flexible(row.AddChild("Total", Place::Size(0, SummaryHeight)));
    kit::Label(
        total,
        {.place = Place::TopLeft(0, 18, 480, 60), .key = "ChampionsYourStars", .size = 46, .align = TextAlign::Left});
    map.m_mapStars = AddStarCounter(total, Place::TopRight(10, 12, 280, 70));
    // The counter above its end writes the stars won and the stars there are.
    map.m_fillTotalStarsImage =
        kit::Bar(total, {.place = Place::TopBand(88, 40), .tone = kit::Tone::Video, .counted = false});

    Node& ranking = kit::IconButton(row, {.name = "RankingButton",
                                          .icon = "trophy",
                                          .tone = kit::Tone::Video,
                                          .onClick = AppChampionsMap::OnRankingClick})
                        .node();
    // The boards live on the service.
    ranking.Add<OfflineClickBehaviour>();
    // The ranking button goes into both lists, while the energy in the header goes into the
    // multiplayer one alone.
    map.m_activateObjectsMultiplayer.emplace_back(ranking);
    map.m_activateObjectsOtt.emplace_back(ranking);
}

void BuildChampionsMap(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None});
    // Added before the pages are built, because each builder writes its nodes into this component.
    auto& map = screen.Add<AppChampionsMap>();
    screen.Add<SceneCallBTN>(SceneCall{.scene = "MainMenu", .newScene = true, .useLoadingScreen = true});
    BuildChallengesPage(screen, map);
    BuildStagesPage(screen, map);
    BuildStarsPage(screen, map);

    // The pages fill the whole screen, so the header has to come after them to be drawn on top.
    const auto header =
        kit::Header(screen, {.key = "MenuChampions", .onBack = Bind(map, &AppChampionsMap::OnBackButtonClick)});
    AddBackKey(*header.back);
    map.m_wayBack = header.back->node();
    constexpr Vec2 EnergySize = EnergyButtonBehaviour::Size;
    // The holder is given the button's own size, since the button centres itself in its parent at
    // that size.
    Node& energy = header.trailing.AddChild("Energy", Place::Size(EnergySize.x, EnergySize.y));
    EnergyButtonBehaviour::Create(energy);
    map.m_activateObjectsMultiplayer.emplace_back(energy);
}

// Constructing this object ties the name to the builder; nothing else here calls
// BuildChampionsMap.
const SceneRegistration registration{"ChampionsMap", BuildChampionsMap};

} // namespace

} // namespace QovGameLogic

/*
 * Registers a scene that shows one gallery page at a time above a navigation bar. The table ties
 * each page to its tab and fill function; a tab passes its index to Show, which clears the stage
 * and builds that page anew. BuildGallery sets the stage and bar that Show uses.
 */
#include "devtools/gallery/gallery_pages.h"
#include "game/kit/kit.h"

// Every widget of the kit, to be looked over after a change to it.
namespace QovGameLogic::gallery {
namespace {

struct Page {
    const char* name;
    const char* icon;
    kit::Backdrop backdrop;
    void (*fill)(Node&);
};

constexpr Page Pages[] = {
    {"Controls", "tune", kit::Backdrop::Menu, ControlsPage},
    {"Panels", "view-agenda", kit::Backdrop::Menu, PanelsPage},
    {"Cards", "cards", kit::Backdrop::Reveal, CardsPage},
    {"Menu", "soccer", kit::Backdrop::Skyline, MenuPage},
    {"Result", "trophy", kit::Backdrop::Celebration, ResultPage},
};

class Gallery : public Component {
public:
    void Show(int index) {
        const WakeBarrier barrier;
        stage->DestroyChildren();
        kit::Scenery(*stage, Pages[index].backdrop);
        // Ends NavigationHeight above the lower edge, so page content stays clear of the bar.
        Node& page = stage->AddChild("Page", Place::Fill(0, 0, 0, kit::NavigationHeight));
        Pages[index].fill(page);
        kit::Enter(page, kit::Entrance::Slide);
        bar->Select(index);
    }

    void Start() override { Show(0); }

    Ref<Node> stage;
    Ref<kit::TabBar> bar;
};

void BuildGallery(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = kit::Order::Cover});
    Gallery& gallery = screen.Add<Gallery>();
    gallery.stage = screen.AddChild("Stage", Place::Fill());
    std::vector<kit::TabDesc> tabs;
    for (const Page& page : Pages) {
        // The size is read before the new tab is added, so the first tab gets 0 and each index
        // matches its entry in Pages.
        tabs.push_back({.name = page.name,
                        .text = page.name,
                        .icon = page.icon,
                        .onClick = Bind(gallery, &Gallery::Show, static_cast<int>(tabs.size()))});
    }
    gallery.bar = kit::NavigationBar(screen, {.name = "Pages", .tabs = tabs});
    // Index 2 is the "Cards" tab; reordering Pages moves this sample badge to another one.
    gallery.bar->buttons[2]->badge->SetCount(3);
}

const SceneRegistration registration{"KitGallery", BuildGallery};

} // namespace
} // namespace QovGameLogic::gallery

#include <gtest/gtest.h>

#include "engine/window/window.h"
#include "game/kit/kit.h"
#include "support/frames.h"
#include <chrono> // TMP

namespace QovGameLogic {
namespace {

TEST(KitGallery, EveryPageStaysWithinAMenusDrawCalls) {
    constexpr int MostDrawCalls = 100;
    Window window({.width = 540, .height = 960, .offscreen = true});
    Scenes::Load("KitGallery");
    testing_support::StepFrames(2);
    const kit::TabBar& pages = *Scenes::Active().Roots().at(0)->FindChild("Pages")->Get<kit::TabBar>();
    for (const Ref<kit::StyledButton>& page : pages.buttons) {
        page->Click();
        testing_support::StepSeconds(1);
        auto t0=std::chrono::steady_clock::now(); // TMP
        // The first frame also renders the portraits.
        window.Draw();
        window.Draw();
        window.Capture(); auto t1=std::chrono::steady_clock::now(); auto c1=clock(); for(int i=0;i<30;i++) window.Capture(); auto t2=std::chrono::steady_clock::now(); printf("%s calls %d tris %d first %.0f ms, frame %.1f ms cpu %.1f\n", page->node().name.c_str(), Renderer::Stats().drawCalls, Renderer::Stats().triangles, (t1-t0).count()/1e6,(t2-t1).count()/3e7,(clock()-c1)/3e4); // TMP
        EXPECT_GT(Renderer::Stats().drawCalls, 0);
        EXPECT_LE(Renderer::Stats().drawCalls, MostDrawCalls) << page->node().name;
    }
}

} // namespace
} // namespace QovGameLogic

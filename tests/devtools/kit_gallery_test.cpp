/*
 * Opens the pages of the kit gallery one after another in an offscreen window and holds each to a
 * limit of draw calls.
 */
#include <gtest/gtest.h>

#include "engine/window/window.h"
#include "game/kit/kit.h"
#include "support/frames.h"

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
        // The first frame also renders the portraits.
        window.Draw();
        window.Draw();
        // An empty frame would meet the upper limit too, so the page must have drawn something.
        EXPECT_GT(Renderer::Stats().drawCalls, 0);
        EXPECT_LE(Renderer::Stats().drawCalls, MostDrawCalls) << page->node().name;
    }
}

} // namespace
} // namespace QovGameLogic

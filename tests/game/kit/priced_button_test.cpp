#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/paint/text/glyph_atlas.h"
#include "engine/paint/text/typeface.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepFrames;

/// How far right a text's letters reach as they are painted, italic lean and thickening too, in its own points.
float InkRight(Text& text) {
    const TextLayout& layout = text.Fitted();
    const float texel = layout.size / GlyphAtlas::TexelsPerEm;
    const float weight = Typeface::Of(text.style.font).Traits().weight * layout.size;
    float right = std::numeric_limits<float>::lowest();
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Cell& cell = GlyphAtlas::Shared().CellOf(*letter.glyph);
        if (cell.texels.width <= 0) continue;
        right =
            std::max(right, letter.pen.x + (cell.offset.x + cell.texels.width - GlyphAtlas::Spread) * texel + weight);
    }
    return right;
}

struct Priced {
    const char* key;
    float width, height;
    const char* cost;
};

// Every button of the game's that carries a price plate beside its word, at its size and with a price of the length
// that it shows.
constexpr Priced PricedButtons[] = {
    {"TrickUpgrade", 660, 136, "40"},      {"TrickStarUpgrade", 660, 136, "40"},    {"EnergyRefill", 560, 136, "10"},
    {"ChampionsPlay", 410, 146, "1"},      {"LevelUpDrawAgain", 600, 126, "2"},     {"BagOpenNow", 640, 124, "12"},
    {"TournamentJoin", 350, 108, "1,000"}, {"TournamentTicket", 540, 120, "1,000"},
};

// The look's gap.
constexpr float Gap = 24;

TEST(PricedButton, ItsLabelsLettersKeepTheLooksGapToThePricePlateInEveryLanguage) {
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const Priced& priced : PricedButtons) {
            Node& screen = kit::Screen(Scenes::Active());
            kit::StyledButton& button = kit::Button(screen, {.place = Place::Size(priced.width, priced.height),
                                                             .key = priced.key,
                                                             .icon = "arrow-up-bold",
                                                             .costSprite = kit::CoinSprite(),
                                                             .cost = priced.cost});
            StepFrames(2);
            const float scale = button.node().WorldBounds().Size().x / button.node().Size().x;
            // The plate leans as the letters do: its upright box stands for its edge beside them.
            const float plate = button.cost->node().Parent()->WorldBounds().min.x / scale;
            const float letters = button.label->WorldInk().min.x / scale + InkRight(*button.label);
            EXPECT_GE(plate - letters, Gap - 0.5f) << language << " " << button.label->GetText();
            EXPECT_GE(button.label->node().WorldBounds().min.x, button.node().WorldBounds().min.x)
                << language << " " << button.label->GetText();
            screen.Destroy();
        }
    }
}

} // namespace
} // namespace QovGameLogic

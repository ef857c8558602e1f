#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_view.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/motion/clip_library.h"
#include "game/characters/skeleton.h"
#include "game/economy/ads/house_clip_screen.h"
#include "game/kit/views/styled_button.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/progression/roster/app_crack_manager.h"
#include "game/progression/stars/trial_star_manager.h"
#include "stars_fixture.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

class RosterTest : public StarsFixture {
protected:
    void OpenOn(ActorList star) {
        AppCrackManager::showSpecificActor = true;
        AppCrackManager::specificActor = star;
        Run({"tap StarsButton", "until scene CrackManager", "wait 1"});
    }
};

TEST_F(RosterTest, OpensWithoutAStoreOrAStarAndWrapsRound) {
    StartOnMenu(1);
    ServiceSpy spy;
    spy.Refuse(protocol::Route::Store);
    Run({"tap StarsButton", "until text 1 / 36", "expect text Graziel", "expect no target BuyStarButton",
         "expect no target TrialButton", "tap PreviousStarButton", "until text 36 / 36", "tap NextStarButton",
         "tap NextStarButton", "until text 2 / 36", "back", "until gone CrackManager", "expect target PlayButton"});
}

TEST_F(RosterTest, AStarIsBoughtOnlyWhenTheServiceAgrees) {
    StartOnMenu(6);
    const auto rookies = StarGroup::LoadAll().front().Actors;
    const ActorList star = *std::ranges::find(rookies, 0, [](ActorList each) { return CardOf(each)->level; });
    const int coins = GameSettings::coins;
    OpenOn(star);
    ServiceSpy spy;
    // Each refusal says what was refused. A balance too low is an answer for the player, not an error of the game's.
    // The link goes down last, as it takes the spy's place.
    struct Refusal {
        std::function<void()> refuse;
        const char* said;
        /// The service's or the link's words, and whether the log holds them as an error.
        const char* reason;
        bool error;
    };
    const Refusal refusals[] = {
        {[&] { spy.Refuse(protocol::Route::Purchase); }, "No purchase", "refused", true},
        {[&] {
             spy.Fail(protocol::Route::Purchase, 409,
                      R"({"code": 1202, "error": "InsufficientFunds", "message": "The balance is too low"})");
         },
         "Not enough coins", "The balance is too low", false},
        {[&] { Run({"net down"}); }, "No connection", "The link is down", true},
    };
    const std::string item = Format("item {} ", CardOf(star)->trick->id);
    for (const auto& [refuse, said, reason, error] : refusals) {
        SCOPED_TRACE(said);
        refuse();
        Run({"tap BuyStarButton", Format("until text {}", said), "tap BotaoOk", "until target BuyStarButton"});
        EXPECT_EQ(GameSettings::coins, coins);
        EXPECT_EQ(CardOf(star)->level, 0);
        const bool logged = std::ranges::any_of(Log::Recent(), [&](const std::string& line) {
            return line.starts_with("error: ") && Contains(line, item) && Contains(line, reason);
        });
        EXPECT_EQ(logged, error);
    }

    Run({"net up"});
    Run({"tap BuyStarButton", "until text Your star", "expect no target BuyStarButton", "expect coins == serverCoins"});
    EXPECT_EQ(GameSettings::coins, coins - 2500);
    EXPECT_EQ(CardOf(star)->level, 1);
    EXPECT_EQ(User().selectedSummon, star);
}

// The buy button takes the tone of the money it asks for: the gems' aqua for a price in gems, as every other gem
// price has it, and the main action's volt for coins.
TEST_F(RosterTest, TheBuyButtonTakesTheToneOfItsPrice) {
    StartOnMenu(6);
    const std::pair<ActorList, kit::Tone> stars[] = {{ActorList::Graziel, kit::Tone::Gem},
                                                     {ActorList::Tormund, kit::Tone::Primary},
                                                     {ActorList::Dravik, kit::Tone::Gem}};
    for (const auto& [star, tone] : stars) {
        SCOPED_TRACE(EnumName(star));
        OpenOn(star);
        const Node* buy = FindNode("BuyStarButton");
        ASSERT_TRUE(buy && buy->IsActive());
        EXPECT_EQ(buy->Get<kit::StyledButton>()->tone, tone);
        Run({"back", "until gone CrackManager"});
    }
}

TEST_F(RosterTest, AStarOnTrialPlaysItsTrickInAnOrdinaryChallenge) {
    StartOnMenu(3);
    OpenOn(ActorList::Dravik);
    Run({"expect no target TrialButton", "back", "until gone CrackManager"});

    OpenOn(ActorList::Ivano);
    Run({"tap TrialButton", "until gone MainMenu", "settle scene GameScene", "wait 1"});
    EXPECT_EQ(GameAppDirector::currentModeToSet, GameMode::ShowingChallenge);
    const TrickList& tricks = GameManager::Instance()->trickList;
    EXPECT_EQ(std::ranges::count(tricks, ActorList::Ivano, &TrickData::actor), 1);
    Run({"play perfect", "until text VICTORY"});
    EXPECT_EQ(CardOf(ActorList::Ivano)->level, 0);
}

TEST_F(RosterTest, ATrialRunsOutOnScreen) {
    StartOnMenu(3);
    TrialStarManager::AddStar(ActorList::Ivano);
    WallClock::Advance(TimeSpan::FromSeconds(30 * 60 - 10));
    OpenOn(ActorList::Ivano);
    Run({"expect text Play on trial", "until text 00:00:03", "until text Try again in", "until text 11:29:55",
         "tap 0.26 0.92", "wait 3", "expect target BuyStarButton"});
}

TEST_F(RosterTest, AnInterstitialPrecedesEverySecondGame) {
    StartOnMenu(2);
    AppCrackManager::AdsCount = 0;
    for (const bool due : {true, false, true}) {
        Run({"tap PlayButton", "until target PlayStarButton", "tap PlayStarButton", "wait 0.2"});
        EXPECT_EQ(FindComponent<HouseClipScreen>() != nullptr, due);
        Run({"until gone MainMenu", "settle"});
    }
}

/// How far, in metres at the model, the lowest point of a podium's base lies below the bottom edge of the views of that
/// name that show one: above 0 it is cut by a straight line.
float PodiumBelowItsView(std::string_view viewName) {
    float below = -9;
    for (ModelView* view : Instances<ModelView>::Active()) {
        if (view->node().name != viewName) continue;
        const Camera& camera = view->GetCamera();
        const Node* base = view->Root().FindDescendant("PodiumBase");
        if (!base) continue;
        for (const Vertex& vertex : base->Get<MeshRenderer>()->mesh->vertices) {
            const Vec3 seen =
                glm::inverse(camera.node().Rotation()) * (base->ToWorld(vertex.position) - camera.node().Position());
            below = std::max(below, -seen.y - camera.ViewHeightAt(seen.z) / 2);
        }
    }
    EXPECT_GT(below, -9) << "no podium in " << viewName;
    return below;
}

// A taller screen moves the star's plate down, and leaves the bottom edge of the view above it in the open: the
// podium stands whole in the view, on the roster and on the level's new star alike.
TEST_F(RosterTest, ThePodiumStandsWhollyInItsView) {
    StartOnMenu(2);
    Run({"tap StarsButton", "until scene CrackManager", "wait 1"});
    // The ink outline reaches a centimetre past the model.
    constexpr float Outline = 0.01f;
    EXPECT_LT(PodiumBelowItsView("StarView"), -Outline) << "the roster";
    Run({"back", "until gone CrackManager", "reach 3 until VictoryNextButton", "wait 1"});
    EXPECT_LT(PodiumBelowItsView("StarView"), -Outline) << "the level's new star";
}

/// How far, in points, the lowest point of the podium's base in the view of that name stands above the top of the
/// panel of that name below it.
float PodiumAbovePlate(std::string_view viewName, std::string_view plateName) {
    const Node* plate = FindNode(plateName);
    EXPECT_TRUE(plate) << "no " << plateName;
    if (!plate) return 0;
    float foot = std::numeric_limits<float>::max();
    for (ModelView* view : Instances<ModelView>::Active()) {
        const Node* base = view->Root().FindDescendant("PodiumBase");
        if (view->node().name != viewName || !base) continue;
        const Camera& camera = view->GetCamera();
        const Bounds2 seenIn = view->node().WorldBounds();
        for (const Vertex& vertex : base->Get<MeshRenderer>()->mesh->vertices) {
            const Vec3 seen =
                glm::inverse(camera.node().Rotation()) * (base->ToWorld(vertex.position) - camera.node().Position());
            // The view draws with its own rectangle's shape, which leaves the height that the field of view gives.
            const float viewHeight = 2 * seen.z * std::tan(Radians(camera.fieldOfView) / 2);
            const float height = seen.y / viewHeight + 0.5f;
            foot = std::min(foot, seenIn.min.y + std::max(height, 0.0f) * seenIn.Size().y);
        }
    }
    EXPECT_LT(foot, std::numeric_limits<float>::max()) << "no podium in " << viewName;
    return foot - plate->WorldBounds().max.y;
}

/// The star that stands on show on the roster.
const Node* StarOnShow() {
    const Node* stand = nullptr;
    for (ModelView* view : Instances<ModelView>::Active()) {
        if (view->node().name == "StarView") stand = view->Root().FindDescendant("PlayerPosition");
    }
    if (!stand) return nullptr;
    const auto shown = std::ranges::find_if(stand->Children(), &Node::IsActive);
    return shown == stand->Children().end() ? nullptr : *shown;
}

std::string PoseOf(const Node& star) {
    return star.Get<ActorAnimation>()->FirstAnimator()->CurrentState().name;
}

// Paged through, the roster shows each star in a stance of its own rather than one figure dressed anew: neighbours
// stand unlike, and a star comes round again in the stance it had.
TEST_F(RosterTest, NeighbouringStarsStandUnlikeAndEachAlwaysTheSame) {
    StartOnMenu(1);
    Run({"tap StarsButton", "until text 1 / 36", "wait 0.5"});
    std::vector<std::pair<std::string, std::string>> seen;
    for (int page = 0; page <= 36; ++page) {
        const Node* star = StarOnShow();
        ASSERT_TRUE(star) << "page " << page;
        seen.emplace_back(star->name, PoseOf(*star));
        Run({"tap NextStarButton", "wait 0.6"});
    }
    EXPECT_EQ(seen.front(), seen.back()) << "the first star, round again";
    for (std::size_t page = 1; page < seen.size(); ++page) {
        EXPECT_NE(seen[page].second, seen[page - 1].second) << seen[page - 1].first << " beside " << seen[page].first;
    }
}

/// The ball that the figure holds or stands by, if it shows one.
const Node* BallShownBy(const Node& figure) {
    const Node* holder = figure.FindChild("Ball");
    if (!holder || holder->Children().empty()) return nullptr;
    const Node& point = holder->Child(0);
    return point.GetAllInChildren<MeshRenderer>().empty() ? nullptr : &point;
}

/// How far, in shares of the view's height, the figure's joints with their flesh, and its ball, reach past the nearest
/// edge of the view of that name or of the screen; below 0 it stands whole inside both.
float FigureBeyondItsView(const Node& figure, std::string_view viewName) {
    float beyond = -1;
    for (ModelView* view : Instances<ModelView>::Active()) {
        if (view->node().name != viewName) continue;
        const Camera& camera = view->GetCamera();
        const Bounds2 rect = view->node().WorldBounds();
        const Bounds2 screen{Vec2{0}, Vec2{ScreenShape::Width(), ScreenShape::Height()}};
        const Bounds2 open{glm::max(rect.min, screen.min), glm::min(rect.max, screen.max)};
        constexpr float Flesh = 0.09f;
        std::vector<std::pair<const Node*, float>> parts;
        for (const BoneInfo& bone : Skeleton()) parts.emplace_back(figure.FindDescendant(bone.name), Flesh);
        parts.emplace_back(BallShownBy(figure), BallRadius);
        for (const auto& [part, reach] : parts) {
            if (!part) continue;
            const Vec3 seen = glm::inverse(camera.node().Rotation()) * (part->Position() - camera.node().Position());
            const float viewHeight = 2 * seen.z * std::tan(Radians(camera.fieldOfView) / 2);
            const Vec2 at = rect.min + (Vec2{seen.x, seen.y} / viewHeight * Vec2{rect.Size().y} + rect.Size() / 2.0f);
            const float flesh = reach / viewHeight * rect.Size().y;
            const Vec2 low = open.min - (at - flesh), high = (at + flesh) - open.max;
            beyond = std::max(
                {beyond, low.x / rect.Size().y, low.y / rect.Size().y, high.x / rect.Size().y, high.y / rect.Size().y});
        }
    }
    return beyond;
}

class StarInViewTest : public RosterTest, public testing::WithParamInterface<testing_support::Shape> {};

// Whatever stance a star takes on the roster, all of it stays inside the stage's view and the screen as it moves: a
// raised fist or a knee is never cut by a straight edge. A stance that stands by a ball or holds one shows it.
TEST_P(StarInViewTest, EveryStanceStandsWhollyInItsView) {
    const testing_support::ShapedScreen shaped{GetParam()};
    StartOnMenu(1);
    Run({"tap StarsButton", "until text 1 / 36", "wait 0.5"});
    std::set<std::string> stances;
    for (int page = 0; stances.size() < AppCrackManager::Poses().size() && page < 36; ++page) {
        const Node* star = StarOnShow();
        ASSERT_TRUE(star);
        const std::string pose = PoseOf(*star);
        if (stances.insert(pose).second) {
            EXPECT_EQ(BallShownBy(*star) != nullptr, FindFigureClip(pose)->BallAt(0).has_value()) << pose;
            float beyond = -1;
            for (float time = 0; time < 4; time += 0.25f) {
                Run({"wait 0.25"});
                beyond = std::max(beyond, FigureBeyondItsView(*star, "StarView"));
            }
            EXPECT_LT(beyond, 0) << pose << " on " << star->name;
        }
        Run({"tap NextStarButton", "wait 0.6"});
    }
    EXPECT_EQ(stances.size(), AppCrackManager::Poses().size());
}

INSTANTIATE_TEST_SUITE_P(, StarInViewTest, testing::ValuesIn(testing_support::ShapesToTheTallest),
                         [](const testing::TestParamInfo<testing_support::Shape>& shape) {
                             return std::string(shape.param.name);
                         });

class PodiumRoomTest : public RosterTest, public testing::WithParamInterface<testing_support::Shape> {};

// A taller screen moves the star's plate down: the podium comes down with it, drawn larger, and leaves no band of the
// backdrop between its foot and the plate, on the roster and on the level's new star alike.
TEST_P(PodiumRoomTest, ThePodiumStandsOnItsPlate) {
    const testing_support::ShapedScreen shaped{GetParam()};
    const SafeInsets safe = ScreenShape::Safe();
    const float most = 0.04f * (ScreenShape::Height() - safe.top - safe.bottom);
    StartOnMenu(2);
    Run({"tap StarsButton", "until scene CrackManager", "wait 1"});
    EXPECT_LT(PodiumAbovePlate("StarView", "StarPlate"), most) << "the roster";
    Run({"back", "until gone CrackManager", "reach 3 until VictoryNextButton", "wait 1"});
    EXPECT_LT(PodiumAbovePlate("StarView", "StarPanel"), most) << "the level's new star";
}

INSTANTIATE_TEST_SUITE_P(, PodiumRoomTest, testing::ValuesIn(testing_support::ShapesToTheTallest),
                         [](const testing::TestParamInfo<testing_support::Shape>& shape) {
                             return std::string(shape.param.name);
                         });

} // namespace
} // namespace QovGameLogic

/*
 * Wraps the emblem painters of `art` in named sprites and finds them by name. The list is built
 * once, on the first lookup, and both the accessors at the end and the "Kit/" source go through
 * the same search. The accessors ask by literal name, so a name changed in the list must change
 * there too, or the accessor returns null.
 */
#include "base/text.h"
#include "game/kit/art/emblems.h"

namespace QovGameLogic::kit {
namespace {

// An emblem's outline reaches past its radius, and must stay inside the sprite.
constexpr float Side = 100, Radius = 42;

SpritePtr Emblem(std::string name, std::function<void(Painter&, Vec2 centre, float radius)> paint) {
    // The drawing owns `paint`, moved into it. The centre follows the sprite's size, {50, 50}
    // here, but the radius stays 42.
    return Sprite::FromDrawing(std::move(name), {Side, Side}, [paint = std::move(paint)](Painter& painter, Vec2 size) {
        paint(painter, size / 2.0f, Radius);
    });
}

// Painters with just three parameters are passed directly. `Star` and `Ball` take more, and
// default arguments are lost through a `std::function`, so lambdas call them. Shapes that ignore
// the given radius set their own: `Spark` has no border and can take 50, half of `Side`.
std::vector<SpritePtr> MakeEmblems() {
    std::vector<SpritePtr> emblems{
        Emblem("Coin", art::Coin),
        Emblem("Gem", art::Gem),
        Emblem("Bolt", art::Bolt),
        Emblem("Experience", art::Experience),
        Emblem("Ball", [](Painter& painter, Vec2 centre, float) { art::Ball(painter, centre, 47); }),
        Emblem("Star", [](Painter& painter, Vec2 centre, float radius) { art::Star(painter, centre, radius); }),
        Emblem("EmptyStar",
               [](Painter& painter, Vec2 centre, float radius) { art::Star(painter, centre, radius, false); }),
        Emblem("Spark", [](Painter& painter, Vec2 centre, float) { art::Spark(painter, centre, 50); }),
        Emblem("Burst", [](Painter& painter, Vec2 centre, float) { art::Burst(painter, centre, 48); }),
        Emblem("Notice",
               [](Painter& painter, Vec2 centre, float) { art::Sign(painter, centre, 45, "exclamation", Pink); }),
        Emblem("Question",
               [](Painter& painter, Vec2 centre, float) { art::Sign(painter, centre, 45, "help", Violet); }),
        Emblem("Locked", [](Painter& painter, Vec2 centre, float) { art::Sign(painter, centre, 45, "lock", Mute); }),
        Sprite::FromDrawing("Logo", {690, 280},
                            [](Painter& painter, Vec2 size) { art::Logo(painter, size / 2.0f, 1); }),
    };
    for (int mark = 0; mark <= static_cast<int>(Mark::Waiting); ++mark) {
        // `MarkSprite` builds the same name from the mark's number. `mark` is captured by value,
        // since the loop's variable is gone once the list is built.
        emblems.push_back(Emblem(Format("Mark{0}", mark), [mark](Painter& painter, Vec2 centre, float) {
            art::GradeMark(painter, centre, 45, static_cast<Mark>(mark));
        }));
    }
    return emblems;
}

SpritePtr FindEmblem(std::string_view name) {
    // Being local, the list is not built while `source` is initialized, only when a name is first
    // asked for.
    static const std::vector<SpritePtr> emblems = MakeEmblems();
    for (const SpritePtr& emblem : emblems) {
        if (EqualsIgnoreCase(emblem->Name(), name)) return emblem;
    }
    return nullptr;
}

const SpriteSource source{"Kit/", FindEmblem};

} // namespace

SpritePtr CoinSprite() {
    return FindEmblem("Coin");
}
SpritePtr GemSprite() {
    return FindEmblem("Gem");
}
SpritePtr BoltSprite() {
    return FindEmblem("Bolt");
}
SpritePtr ExperienceSprite() {
    return FindEmblem("Experience");
}
SpritePtr BallSprite() {
    return FindEmblem("Ball");
}
SpritePtr StarSprite(bool earned) {
    return FindEmblem(earned ? "Star" : "EmptyStar");
}
SpritePtr SparkSprite() {
    return FindEmblem("Spark");
}
SpritePtr BurstSprite() {
    return FindEmblem("Burst");
}
SpritePtr MarkSprite(Mark mark) {
    return FindEmblem(Format("Mark{0}", static_cast<int>(mark)));
}
SpritePtr NoticeSprite() {
    return FindEmblem("Notice");
}
SpritePtr QuestionSprite() {
    return FindEmblem("Question");
}
SpritePtr LockedSprite() {
    return FindEmblem("Locked");
}
SpritePtr LogoSprite() {
    return FindEmblem("Logo");
}

} // namespace QovGameLogic::kit

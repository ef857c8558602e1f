/*
 * Builds the stadium from flat shapes, working roughly from the sky forward to the grass.
 * RowDistance and RowHeight define the bowl; seats, crowd, flags and flashes take their places
 * from them, so a change there moves them together. Shirts, flag colours and flashes draw on the
 * set's single sequence of rolls, so one roll more or less changes every random choice after it.
 * Night adds stars, glows, beams and camera flashes, while day has clouds instead.
 */
#include "game/characters/locations/scenery/props.h"
#include "game/characters/locations/scenery/sets.h"

namespace QovGameLogic {
namespace {

constexpr float Sweep = SetBuilder::HalfSweep;
constexpr float BoardDistance = 6.4f, BoardHeight = 0.3f;
constexpr float FirstRowDistance = 6.9f, RowDepth = 0.55f;
constexpr int Rows = 12, GangwayRow = 6;
constexpr float SectionDegrees = 4;
constexpr float MastDistance = 16, LampHeight = 3.75f;

// Takes a fractional row so that shapes can stand between two rows: 11.8 gives 6.9 + 11.8 * 0.55 =
// 13.39, just in front of row 12 at 13.5.
float RowDistance(float row) {
    return FirstRowDistance + row * RowDepth;
}

/// The stands sweep upwards to either side, like the rim of a bowl.
float RowHeight(float row, float degrees) {
    // Nearly 0 straight ahead and nearly 1 at the ends. Row 12 is therefore about 1.47 high at 0
    // degrees and about 3.17 at 80, while row 0 stays level at 0.2.
    const float sweep = 1 - std::exp(-degrees * degrees / 900);
    return 0.2f + row * (0.075f + row * 0.0026f) + row / Rows * sweep * 1.7f;
}

void Sky(SetBuilder& set) {
    set.Sky({{{-2, set.Pick(0xD8F8FF, 0x5C9CF5)},
              {4, set.Pick(0x8FDCFF, 0x3558D0)},
              {13, set.Pick(0x4A9CF7, 0x23208A)},
              {24, set.Pick(0x3A4FE0, 0x0E0A33)}}});
    if (set.IsNight()) {
        Props::Stars(set, 9);
    } else {
        Props::Clouds(set, {{-13, 12.5f}, {15, 4.5f}}, Color::Hex(0xEAF8FF));
    }
}

/// A strip that follows a row round the bowl, from `low` to `high` above it.
void Band(SetBuilder& set, float row, float low, float high, Fill fill) {
    const float distance = RowDistance(row);
    // Half the width of a section at this distance, plus 1% so that neighbours overlap and no seam
    // shows between them.
    const float half = distance * std::tan(Radians(SectionDegrees / 2)) * 1.01f;
    for (float degrees = -Sweep; degrees <= Sweep; degrees += SectionDegrees) {
        // Heights are taken at the section's edges, not its middle, so that the right edge of one
        // section meets the left edge of the next.
        const float left = RowHeight(row, degrees - SectionDegrees / 2),
                    right = RowHeight(row, degrees + SectionDegrees / 2);
        set.Facing(degrees, distance)
            .Polygon({{-half, left + low}, {-half, left + high}, {half, right + high}, {half, right + low}}, fill);
    }
}

void Crowd(SetBuilder& set, int row, Color seats) {
    constexpr std::uint32_t Shirts[] = {0xFF4D79, 0x2EE6D6, 0xFFC531, 0xFFFFFF, 0x9670FF, 0x9670FF, 0x4F7BFF, 0x4F7BFF};
    // Slightly nearer than the row's own band, so that the heads lie in front of the seats.
    const float distance = RowDistance(row) - 0.05f;
    // The radius is 0.3 of the gap between neighbours, so they never touch. In row 0 the gap is
    // 6.85 * Radians(1.25), about 0.149, and the radius about 0.045.
    const float step = 1.25f - row * 0.025f, size = distance * Radians(step) * 0.3f;
    // Odd rows start half a step later, so that heads don't line up in columns.
    for (float degrees = -Sweep + row % 2 * step / 2; degrees < Sweep; degrees += step) {
        // Rolling up to 7.99 keeps the index within 0 to 7. The last two colours are listed twice,
        // which doubles their odds.
        const Color shirt = Color::Hex(Shirts[static_cast<int>(set.Roll(0, 7.99f))]);
        const float presence = set.Roll(0.25f, 0.6f) + (set.IsNight() ? 0 : 0.25f);
        const Vec2 place{0, RowHeight(row, degrees) + set.Roll(0.02f, 0.05f)};
        // Blending towards the seat colour mutes the shirts, more so at night. Discs beyond 25
        // degrees make do with five sides, to save triangles.
        set.Facing(degrees, distance).Disc(place, size, Lerp(seats, shirt, presence), std::abs(degrees) < 25 ? 8 : 5);
    }
}

void Stands(SetBuilder& set) {
    const Color front = set.Pick(0x5A4FD8, 0x3A2FA8), rear = set.Pick(0x35309E, 0x1B1560);
    for (int row = 0; row < Rows; ++row) {
        // The factor 1.0f comes first to avoid integer division, which would give 0 for every row.
        const Color seats = Lerp(front, rear, 1.0f * row / Rows);
        // Reaching 1.2 down closes the gap behind the row in front, since no row rises by more
        // than about 0.28 over the last.
        Band(set, row, -1.2f, row == GangwayRow ? 0.03f : 0.05f,
             row == GangwayRow ? set.Pick(0xD8CCFF, 0x160E3A) : seats);
        if (row != GangwayRow) Crowd(set, row, seats);
    }
    Band(set, Rows, -1.2f, 0.1f, rear);
    Band(set, Rows - 0.2f, 0.1f, 0.22f, set.Pick(0xFFF7EA, 0x8FB4FF));

    for (float degrees = -Sweep + 5; degrees < Sweep; degrees += 10) {
        // The poles stand one row behind the last band, which hides their feet.
        const Flat pole = set.Facing(degrees, RowDistance(Rows + 1)).At({0, RowHeight(Rows, degrees)});
        pole.Rect({-0.012f, 0}, {0.024f, 0.85f}, set.Pick(0xFFF7EA, 0x8FB4FF));
        pole.Polygon({{0, 0.85f}, {0.42f, 0.72f}, {0, 0.6f}}, set.Lit(set.Roll() < 0.5f ? 0xFF4D79 : 0xFFC531));
    }
}

void CameraFlashes(SetBuilder& set) {
    for (int i = 0; i < 36; ++i) {
        const float degrees = set.Roll(-Sweep, Sweep), row = set.Roll(2, Rows - 1);
        // Drawn 1.2 rows nearer than the row they belong to, clear of its crowd.
        set.Facing(degrees, RowDistance(row - 1.2f))
            .Star({0, RowHeight(row, degrees)}, set.Roll(0.05f, 0.11f), Color::White(), 4, 0.22f);
    }
}

void Floodlight(SetBuilder& set, float degrees) {
    // The origin is the middle of the lamp panel, so the pole below it runs from -4 to 0.
    const Flat mast = set.Facing(degrees, MastDistance).At({0, LampHeight + std::abs(degrees) * 0.02f});
    mast.Rect({-0.06f, -4}, {0.12f, 4}, set.Pick(0x35309E, 0x1B1560));
    mast.Over().RoundedRect({-0.68f, -0.41f}, {1.36f, 0.82f}, 0.13f, set.Pick(0x35309E, 0x2B2A8F));
    for (const float y : {-0.19f, 0.19f}) {
        for (const float x : {-0.41f, 0.0f, 0.41f})
            mast.Over().Over().Disc({x, y}, 0.155f, set.Pick(0xC9E4FF, 0xFFFFFF), 16);
    }
    if (!set.IsNight()) return;
    mast.AsLight().Glow({0, 0}, Vec2(1.9f), Color::Hex(0xBDEBFF, 0.8f));

    // The beam hangs in front of the stands, where it lines up with its lamp as seen from the pitch.
    const float nearness = (FirstRowDistance - 0.3f) / MastDistance, inwards = degrees < 0 ? 1 : -1;
    // Points on one line of sight scale with distance. From an eye 1.4 high, a mast at 10.5
    // degrees has its panel's lower edge at 3.56, so at nearness 0.4125 the beam starts at 1.4 +
    // 2.16 * 0.4125 = 2.29.
    const Flat beam =
        set.Facing(degrees, MastDistance * nearness).At({0, Lerp(1.4f, mast.Point({0, -0.4f}).y, nearness)});
    beam.AsLight().Polygon({{-0.22f, 0}, {0.22f, 0}, {inwards * 1.1f + 1, -2.5f}, {inwards * 1.1f - 1, -2.5f}},
                           {Color::Hex(0xDFF6FF, 0), Color::Hex(0xDFF6FF, 0.24f)});
}

void Boards(SetBuilder& set) {
    constexpr float BoardDegrees = 6.6f;
    const Color mark = Color::Hex(0xF0E0FF);
    for (int i = -12; i <= 12; ++i) {
        const Flat board = set.Facing(i * BoardDegrees, BoardDistance);
        // At this distance 6.6 degrees span about 0.74, so boards 0.76 wide overlap a little and
        // leave no gaps.
        board.Rect({-0.38f, 0}, {0.76f, BoardHeight}, Color::Hex(0x241663));
        board.Over().Polygon({{-0.35f, 0.04f}, {-0.32f, 0.26f}, {0.35f, 0.26f}, {0.32f, 0.04f}},
                             Color::Hex(i % 2 ? 0x7A4DFF : 0xC93C84));
        const Flat face = board.Over().Over().At({0, 0.15f});
        if (i % 2 == 0) {
            face.Star({0, 0}, 0.075f, mark);
            continue;
        }
        for (const float x : {-0.05f, 0.01f}) face.Line({{x, 0.045f}, {x + 0.045f, 0}, {x, -0.045f}}, 0.016f, mark);
    }
}

void Pitch(SetBuilder& set) {
    constexpr float Stripe = 0.42f, Half = SetBuilder::FloorHalfWidth;
    const Gradient grass{{{-1.9f, set.Pick(0x12705E, 0x0D4F5C)},
                          {-0.1f, set.Pick(0x25B56E, 0x159A6E)},
                          {3.4f, set.Pick(0x6BE87F, 0x3FD68A)}}};
    for (int i = -24; i < 9; ++i) {
        // For odd negative numbers i % 2 is -1, which still counts as true, so the stripes
        // alternate across z = 0 as well.
        const float z = i * Stripe, mown = i % 2 ? 0.06f : 0;
        set.Ground().Rect(
            {-Half, z}, {Half * 2, Stripe},
            {Lerp(grass.Evaluate(z), Color::White(), mown), Lerp(grass.Evaluate(z + Stripe), Color::White(), mown)});
    }
    const Flat chalk = set.Ground().Over();
    chalk.Ring({0, 0.1f}, 0.84f, 0.028f, Color::White().WithAlpha(0.7f));
    chalk.Rect({-Half, 2.35f}, {Half * 2, 0.05f}, Color::White().WithAlpha(0.55f));
}

} // namespace

void BuildStadium(SetBuilder& set) {
    Sky(set);
    Stands(set);
    for (const float degrees : {-62.0f, -36.0f, -10.5f, 10.5f, 36.0f, 62.0f}) Floodlight(set, degrees);
    if (set.IsNight()) CameraFlashes(set);
    Boards(set);
    Pitch(set);
}

} // namespace QovGameLogic

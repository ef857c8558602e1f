#include "game/competitions/widgets/pitch_note.h"

#include <algorithm>

#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/grows_into_room.h"

namespace QovGameLogic {

namespace {

// How much larger than on a phone the pitch is drawn where there is room, and of the room's height the most it takes;
// one that fills its room takes more, and what is left stands above and below it, a little clear of the header and
// of the room's foot.
constexpr float LargestGrowth = 1.3f, HeightTaken = 0.85f, HeightFilled = 0.95f;
// As it is laid out, before it grows.
constexpr float NoteWidth = 860;
// The pitch's title keeps this far inside it, and so clear of the screen's sides when it grows to the screen's width;
// its sentence, of shorter lines, breaks into two as it stands.
constexpr float TitleInset = 60, TextInset = 20;
// Of the points that a taller screen adds, or that the words stand further below the glow by where that is more, what
// the pitch's picture grows by inside its glow, up to the most; and of a taller screen's points, what the glow and the
// words stand further apart by at the least. The picture is drawn from a large emoji, sharp at that size; the glow
// keeps its size, no wider than the screen once the pitch grows to the screen's width.
constexpr float PictureShare = 0.6f, MostPictureGrowth = 240, ApartShare = 0.5f;
// The picture in the middle of its glow, which takes the pitch's upper half, so that the pitch fills its room rather
// than stand small in the middle of it; the picture no larger on the drawn shape, where the glow round it holds the
// pitch's top. The words stand under the glow.
constexpr float GlowSide = 800, SparklesSide = 660, PictureSide = 340, TitleTop = GlowSide + 10,
                NoteHeight = TitleTop + 290;
// Round a picture grown past them the glints keep this far out from its middle; and they run down into the room
// between the glow and the words, as far as the glow's foot, so that it does not stand bare.
constexpr float SparklesRim = 120;

/// How much further below the glow the words stand: a taller screen's share of what it adds, or for a pitch that fills
/// its room as far as takes the room's height at the scale that its width lets the pitch grow to, whichever is
/// further, so that the drawn shape too keeps no band of nothing under the words.
float WordsApart(const Node& room, bool fillsRoom) {
    if (!fillsRoom) return kit::AddedHeight() * ApartShare;
    const Vec2 size = room.Size();
    const float scale = std::clamp(size.x / NoteWidth, 1.0f, LargestGrowth);
    // A little short of the share, so that the height never holds the pitch back from the width's scale.
    const float filling = (size.y * HeightFilled - 1) / scale - NoteHeight;
    return std::max({kit::AddedHeight() * ApartShare, filling, 0.0f});
}

} // namespace

Node& BuildPitch(Node& room, const PitchDesc& desc) {
    const float added = kit::AddedHeight();
    const float apart = WordsApart(room, desc.fillsRoom);
    const float picture = PictureSide + std::min(std::max(added, apart) * PictureShare, MostPictureGrowth);
    const float titleTop = TitleTop + apart;
    Node& note = room.AddChild("EmptyNote", Place::Centre(NoteWidth, NoteHeight + apart));
    room.Add<kit::GrowsIntoRoom>().Hold(
        note, {.share = {1, desc.fillsRoom ? HeightFilled : HeightTaken}, .largest = LargestGrowth});
    // The glow round the picture marks the block's top, and the words its foot.
    kit::Glow(note, {.place = Place::Top(0, GlowSide, GlowSide), .color = desc.glow.WithAlpha(0.5f)});
    // Glints round the picture, inside the glow and so clear of the screen's sides, light the glow's bare rim, and on a
    // taller screen the room between the glow and the words.
    const float sparkles = std::max(SparklesSide, picture + SparklesRim);
    kit::Sparkles(note, {.place = Place::Top((GlowSide - sparkles) / 2, sparkles, sparkles + apart), .count = 9});
    kit::Bob(
        kit::Icon(note, {.place = Place::Top((GlowSide - picture) / 2, picture, picture), .emoji = desc.emoji}).node());
    kit::Title(note, {.place = Place::TopBand(titleTop, 110, TitleInset), .key = desc.titleKey});
    kit::Body(note, {.place = Place::TopBand(titleTop + 120, 170, TextInset), .key = desc.textKey, .color = kit::Mute});
    return note;
}

} // namespace QovGameLogic

/*
 * Builds pages of pictures and registers each page as a scene. For clips, it filters and sorts the
 * full list, cuts out one page, picks six moments of each clip and takes a snapshot of a posed
 * figure at each. For cards, it loads the tricks and asks for the illustration of each one on the
 * page. Both kinds of page end up as cells in a grid made by Sheet.
 */
#include "game/prelude.h"

#include "devtools/sheets/contact_sheet.h"
#include "devtools/trick_editor/trick_editor_controller.h"
#include "engine/render/snapshot.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/studio.h"
#include "game/characters/pictures/trick_art.h"

// Contact sheets of the clips and the card art, to be looked over after a change to content/animation.
namespace QovGameLogic::sheets {
namespace {

constexpr int Moments = 6;
constexpr int ClipsPerSheet = 7;
constexpr int CardsPerSheet = 48;

/// One state for each motion: no mirror images, and none of the states that lead in or out.
std::vector<const FigureClip*> MainClips() {
    // These point into the list behind FigureClips(), which has to stay in place while a page is
    // built.
    std::vector<const FigureClip*> clips;
    for (const FigureClip& clip : FigureClips()) {
        if (!clip.mirrored && clip.start == 0) clips.push_back(&clip);
    }
    std::sort(clips.begin(), clips.end(), [](const FigureClip* a, const FigureClip* b) {
        // Orders by tag and then by name, so that clips of one tag stay together across pages.
        return std::tie(a->state.tag, a->name) < std::tie(b->state.tag, b->name);
    });
    return clips;
}

/// A movement shows its wind-up and its contact first.
float MomentOf(const FigureClip& clip, int moment) {
    const float windUp = clip.motion->body.StartTime();
    const float step = static_cast<float>(moment);
    // Without a wind-up the moments are spread inside the clip, leaving out both ends: a length of
    // 1.4 gives 0.2, 0.4 and so on up to 1.2.
    if (windUp == 0) return clip.length * (step + 1) / (Moments + 1);
    // With a start time of -0.5 and a length of 1, the moments are -0.2, 0, 0.2, 0.4, 0.6 and 0.8.
    return moment == 0 ? windUp * 0.4f : clip.length * (step - 1) / (Moments - 1);
}

Cell Still(const FigureClip& clip, float seconds) {
    const std::string caption = Format("{} {:F2}", clip.name, seconds);
    // The caption holds the clip's name and the time, which gives each moment a snapshot name of
    // its own as long as the times differ by two decimals.
    return {caption, Snapshot("Sheet/" + caption, {270, 384}, [&clip, seconds](Node& stage, Camera& camera) {
                Node& figure = BuildFigure(stage);
                PoseFigure(figure, clip.name, seconds);
                // The ball model is added just for moments at which the clip has a ball.
                if (clip.BallAt(seconds)) AddBallModel(figure.FindChild("Ball")->Child(0));
                studio::Aim(camera, {.centre = {0, 1.03f, 0}, .height = 2.25f, .yaw = 0, .pitch = 7});
            })};
}

std::vector<Cell> Clips(int page) {
    const std::vector<const FigureClip*> clips = MainClips();
    std::vector<Cell> cells;
    // Page 1 covers clips 7 to 13. The upper bound stops at the end of the list, so a last page
    // may be short and a page beyond it is empty.
    for (int i = page * ClipsPerSheet; i < std::min<int>((page + 1) * ClipsPerSheet, static_cast<int>(clips.size()));
         ++i) {
        for (int moment = 0; moment < Moments; ++moment) cells.push_back(Still(*clips[i], MomentOf(*clips[i], moment)));
    }
    return cells;
}

std::vector<Cell> Cards(int page) {
    const TrickList tricks = TrickEditorController::LoadTricks();
    std::vector<Cell> cells;
    for (int i = page * CardsPerSheet; i < std::min<int>((page + 1) * CardsPerSheet, static_cast<int>(tricks.size()));
         ++i) {
        cells.push_back({tricks[i]->name, TrickIllustration(tricks[i]->spriteFilename)});
    }
    return cells;
}

SceneRegistration ClipSheet(int number) {
    // Scene numbers start at 1 and pages at 0. A column for each moment puts each clip on a row of
    // its own.
    return Sheet(Format("SheetClips{}", number), Moments, [number] { return Clips(number - 1); });
}

SceneRegistration CardSheet(int number) {
    return Sheet(Format("SheetCards{}", number), 6, [number] { return Cards(number - 1); });
}

// Eight sheets of 7 have room for 56 clips and two of 48 for 96 cards; longer lists need more
// entries here.
const SceneRegistration sheets[]{ClipSheet(1), ClipSheet(2), ClipSheet(3), ClipSheet(4), ClipSheet(5),
                                 ClipSheet(6), ClipSheet(7), ClipSheet(8), CardSheet(1), CardSheet(2)};

} // namespace
} // namespace QovGameLogic::sheets

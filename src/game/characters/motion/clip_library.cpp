/*
 * Turns the animation files into the list of states a figure can play. ReadSources merges the
 * files, AddMotion builds one motion per clip, and AddStates cuts it into a wind-up, a main state
 * and a kick where needed. These states share the same motion and differ in the stretch they play.
 * The list is loaded on first use, and the lookups at the end all read from it.
 */
#include "game/characters/motion/clip_library.h"

#include "base/package.h"

namespace QovGameLogic {
namespace {

/// Seconds.
constexpr float ExitFade = 0.3f;
/// How quickly the head lets go of the ball for a clip that needs it exactly as keyed.
constexpr float SteadyHeadSpeed = 14;
/// Seconds before the touch that such a clip's wind-up lets go: long enough at that speed to meet the ball as keyed,
/// and late enough that the eyes stay on a high ball while it falls.
constexpr float SteadyHeadLead = 0.3f;

using Clips = std::vector<FigureClip>;

/// The parts of all files, merged.
Json ReadSources() {
    Json merged = Json::Object();
    for (const std::string& path : Package::List("animation", ".json")) {
        const Json file = Package::ReadJson(path);
        for (const auto& [part, entries] : file.Members()) {
            // Merged entry by entry, so that several files can each add to the same part.
            for (const auto& [name, entry] : entries.Members()) merged.Edit(part).Set(name, entry);
        }
    }
    return merged;
}

// Works on a copy, which keeps the motion and the mirroring. Loop and pivot are cleared because
// they belong to the main state alone; callers replace the copied events.
FigureClip Stretch(FigureClip clip, std::string name, float start, float stop, StateOptions state) {
    clip.name = std::move(name);
    clip.start = start;
    clip.stop = stop;
    clip.length = stop - start;
    clip.state = std::move(state);
    clip.loops = false;
    clip.pivot.clear();
    return clip;
}

FigureClip MainClip(const std::string& name, const Json& source, std::shared_ptr<const Motion> motion) {
    const std::string kind = source["kind"].AsString();
    FigureClip clip;
    clip.name = name;
    // Has to be read before `motion` is moved away on the next line.
    clip.stop = motion->body.EndTime();
    clip.motion = std::move(motion);
    // Without a length the main state plays to the end. A shorter one leaves the rest, from
    // `length` to `stop`, for the kick.
    clip.length = source["length"].AsFloat(clip.stop);
    clip.loops = kind == "stall" || source["loop"].AsBool();
    clip.isKickoff = kind == "kickoff";
    // A clip with a kind is its own pivot unless the source names another; one without a kind has
    // none by default.
    clip.pivot = source["pivot"].AsString(kind.empty() ? "" : name);
    clip.cardTime = source["card"].AsFloat();
    clip.state.tag = kind == "juggle"  ? StateTag::Kick
                     : kind == "stall" ? StateTag::Stall
                     : kind == "swipe" ? StateTag::Special
                                       : source["tag"].AsString();
    clip.state.exitTo = source["exit"].AsString();
    clip.state.exitFade = ExitFade;
    for (const Json& event : source["events"].Items()) {
        clip.events.push_back({.time = event["t"].AsFloat(), .name = event["name"].Text()});
    }
    return clip;
}

/// Adds a motion's main state and those that lead into and out of it.
void AddStates(Clips& clips, FigureClip main, const Json& source) {
    // Time 0 is the touch, so keys before it make up the wind-up.
    const float windUp = main.motion->body.StartTime();
    const bool steadyHead = source["steadyHead"].AsBool();
    const ClipEvent watch{.name = "Head"};
    if (windUp < 0) {
        const std::string next = source["followsAnticipation"].AsBool() ? main.name : "";
        clips.push_back(Stretch(main, main.name + AntecipationSuffix, windUp, 0, {.exitTo = next}));
        clips.back().events = {watch};
        // Counted from the start of the wind-up: one of 0.5 s lets go at 0.2, and one shorter than
        // 0.3 lets go at once.
        const ClipEvent steady{
            .time = std::max(0.0f, -windUp - SteadyHeadLead), .name = "NoHead", .number = SteadyHeadSpeed};
        if (steadyHead) clips.back().events.push_back(steady);
    }
    if (main.state.tag == StateTag::Stall || main.state.tag == StateTag::Special) {
        const bool isStall = main.loops;
        const StateOptions state{isStall ? StateTag::StallEndKick : StateTag::Kick, IdleState, ExitFade};
        // The name of a stall must contain "Loop", or its kick would end up with the same name.
        // "StallLoop_R" gives "StallKick_R", while a special such as "Swipe_R" gives
        // "Swipe_R_Kick".
        const std::string name = isStall ? Replace(main.name, "Loop", "Kick") : main.name + "_Kick";
        clips.push_back(Stretch(main, name, main.length, main.stop, state));
        clips.back().events = {watch};
    }
    if (main.state.tag == StateTag::Kick) main.events.push_back(watch);
    // The head turns to the ball at the moment the kick would take over.
    if (main.state.tag == StateTag::Special) main.events.push_back({.time = main.length, .name = watch.name});
    // Moved last, since the stretches above are copied from it.
    clips.push_back(std::move(main));
}

void AddMotion(Clips& clips, const std::string& name, const Json& source, const Json& sources) {
    // Built before any state is added, so a fault in its keys or spots leaves no half-finished
    // clip in the list.
    const auto motion =
        std::make_shared<const Motion>(Motion{{source["keys"], sources["poses"]}, {source["ball"], sources["spots"]}});
    if (!source["sided"].AsBool()) return AddStates(clips, MainClip(name, source, motion), source);
    AddStates(clips, MainClip(name + "_R", source, motion), source);
    FigureClip left = MainClip(name + "_L", source, motion);
    // Set before AddStates, so that the wind-up and kick cut from it are mirrored too. Both sides
    // share one motion.
    left.mirrored = true;
    AddStates(clips, std::move(left), source);
}

Clips LoadClips() {
    const Json sources = ReadSources();
    Clips clips;
    for (const auto& [name, source] : sources["clips"].Members()) {
        try {
            AddMotion(clips, name, source, sources);
        } catch (const JsonError& error) {
            // One faulty clip is logged and the others still load.
            Log::Fault(Format("The clip {} is faulty: {}", name, error.what()));
        }
    }
    // Idle comes first, then shorter names before longer ones, so a main state precedes its own
    // wind-up although it was added after it. Names of equal length keep their order.
    const auto rank = [](const FigureClip& clip) { return clip.name == IdleState ? 0 : clip.name.size(); };
    std::stable_sort(clips.begin(), clips.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return clips;
}

} // namespace

// The list never changes once loaded, so pointers from FindFigureClip stay valid.
const std::vector<FigureClip>& FigureClips() {
    static const Clips clips = LoadClips();
    return clips;
}

// The name must match exactly, side suffix included; the result is null if there is no such clip.
const FigureClip* FindFigureClip(std::string_view name) {
    for (const FigureClip& clip : FigureClips()) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

const std::vector<BallPivot>& BallPivots() {
    static const std::vector<BallPivot> pivots = [] {
        std::vector<BallPivot> found;
        for (const FigureClip& clip : FigureClips()) {
            // The pivot is where the ball is at the touch, so a clip with a pivot needs a ball.
            if (!clip.pivot.empty()) found.push_back({clip.pivot, clip.BallAt(0).value().position});
        }
        return found;
    }();
    return pivots;
}

std::vector<std::string> KickoffClipNames() {
    std::vector<std::string> names;
    for (const FigureClip& clip : FigureClips()) {
        if (clip.isKickoff) names.push_back(clip.name);
    }
    return names;
}

} // namespace QovGameLogic

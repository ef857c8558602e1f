/*
 * Turns JSON keys into a posture at a given moment. The constructor feeds the keys in order to
 * AddKey, which resolves named poses and appends values to one key list per channel. At then
 * samples the channels, flips the figure about its hips and turns it about TurnCentre. The first
 * key must name a pose: that gives every channel of the root pose a key, and Sample looks channels
 * up without checking.
 */
#include "game/characters/motion/pose_track.h"

namespace QovGameLogic {
namespace {

// Ends the chain of bases, is what a key's amount is measured from, and sets the allowed channels:
// AddKey rejects one that this pose lacks.
const std::string RootPose = "stand";
/// The figure turns on its left foot, which carries it while the right one plays.
const Vec3 TurnCentre{-0.13f, 0, 0};

/// Every channel of a named pose, with what it inherits.
Json Resolve(const std::string& name, const Json& poses) {
    const Json& own = poses[name];
    if (own.IsNull()) throw JsonError("unknown pose " + name);
    Json channels = name == RootPose ? Json::Object() : Resolve(own["base"].AsString(RootPose), poses);
    for (const auto& [channel, value] : own.Members()) {
        if (channel != "base") channels.Set(channel, value);
    }
    return channels;
}

/// The slope through a key: flat at a peak, and never so steep that the line overshoots a neighbour.
Vec4 Tangent(Vec4 before, Vec4 after) {
    Vec4 tangent{0};
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] <= 0) continue;
        const float limit = 3 * std::min(std::abs(before[i]), std::abs(after[i]));
        // Slopes of 1 and 2 give 1.65. Slopes of 0.1 and 2 would give 1.155, but the limit holds
        // it to 0.3, three times the gentler one.
        tangent[i] = std::clamp((before[i] + after[i]) * 0.55f, -limit, limit);
    }
    return tangent;
}

} // namespace

Vec4 ReadVector(const Json& numbers) {
    if (numbers.IsNumber()) return {numbers.AsFloat(), 0, 0, 0};
    Vec4 vector{0};
    for (int i = 0; i < 4; ++i) vector[i] = numbers[static_cast<std::size_t>(i)].AsFloat();
    return vector;
}

PoseTrack::PoseTrack(const Json& keys, const Json& poses) {
    if (keys.Size() == 0 || !keys.Items().front().Has("pose")) throw JsonError("the first key must name a pose");
    m_start = keys.Items().front()["t"].AsFloat();
    for (const Json& key : keys.Items()) AddKey(key, poses);
}

void PoseTrack::AddKey(const Json& key, const Json& poses) {
    m_end = key["t"].AsFloat();
    const Json& root = poses[RootPose];
    std::map<std::string, Vec4> values;
    if (key.Has("pose")) {
        const Json pose = Resolve(key["pose"].Text(), poses);
        for (const auto& [channel, value] : pose.Members()) {
            // The amount scales the distance from the root pose and may pass 1 to exaggerate: from
            // 10 towards 30, an amount of 1.5 gives 40.
            values[channel] = LerpUnclamped(ReadVector(root[channel]), ReadVector(value), key["amount"].AsFloat(1));
        }
    }
    // Channels written in the key itself come second, so they replace the pose's values and are
    // not scaled by the amount.
    for (const auto& [channel, value] : key.Members()) {
        if (channel != "t" && channel != "pose" && channel != "amount") values[channel] = ReadVector(value);
    }
    for (const auto& [channel, value] : values) {
        if (!root.Has(channel)) throw JsonError("unknown channel " + channel);
        std::vector<Key>& keys = m_channels[channel];
        // Times must rise strictly within a channel, because Sample divides by the gap between
        // neighbouring keys.
        if (!keys.empty() && keys.back().time >= m_end) throw JsonError("keys out of order in " + channel);
        keys.push_back({m_end, value});
    }
}

Vec4 PoseTrack::Sample(std::string_view channel, float time) const {
    const std::vector<Key>& keys = m_channels.find(channel)->second;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto slopeTo = [&](std::size_t i) {
        // No slope beyond either end makes Tangent return zero there, so a channel eases out of
        // its first key and into its last.
        return i == 0 || i == keys.size() ? Vec4{0}
                                          : (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    };
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    const Vec4 leaving = Tangent(slopeTo(next - 1), slopeTo(next)) * span;
    const Vec4 arriving = Tangent(slopeTo(next), slopeTo(next + 1)) * span;
    // A cubic Hermite curve: it passes through both values, with slopes scaled by the span because
    // t runs from 0 to 1.
    return (from.value * (1 + 2 * t) + leaving * t) * rest * rest + (to.value * (3 - 2 * t) - arriving * rest) * t * t;
}

Quat PoseTrack::Turn(float time) const {
    return AngleAxis(Sample("turn", time).x, {0, 1, 0});
}

Vec3 PoseTrack::TurnedPoint(Vec3 point, float time) const {
    return TurnCentre + Turn(time) * (point - TurnCentre);
}

Pose PoseTrack::At(float time) const {
    const auto vector = [&](std::string_view channel) { return Vec3{Sample(channel, time)}; };
    const Vec3 hips = vector("hips");
    const Quat flip = AngleAxis(vector("flip").x, {1, 0, 0});
    const Quat whole = Turn(time) * flip;
    const auto place = [&](std::string_view channel) {
        // The flip goes about the hips before the turn goes about the standing foot. Knees are
        // directions, so below they are only rotated.
        return TurnedPoint(hips + flip * (vector(channel) - hips), time);
    };
    const auto rotation = [&](std::string_view channel) { return whole * FromEuler(vector(channel)); };
    const Vec3 shrug = vector("shrug");
    return {.hips = place("hips"),
            .pelvis = rotation("pelvis"),
            .chest = rotation("chest"),
            .head = rotation("head"),
            .legs = {Pose::Leg{place("footL"), rotation("ankleL"), whole * vector("kneeL")},
                     Pose::Leg{place("footR"), rotation("ankleR"), whole * vector("kneeR")}},
            .arms = {Pose::Arm{Sample("armL", time), vector("handL"), shrug.x},
                     Pose::Arm{Sample("armR", time), vector("handR"), shrug.y}}};
}

} // namespace QovGameLogic
